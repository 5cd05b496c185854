// The items tab of the inbound-note detail window: the grid of the note's items with its quick
// search and selection marks, the commands that add, modify and delete items, the defaults of
// a new item, the work after an item was saved (the note's totals and automatic tax lines) and
// the small look-ups other tabs ask of the items.
#include <algorithm>
#include <cmath>
#include <vector>

#include "frame/routines/Consulta.h"
#include "frame/forms/ControlesJanela.h"
#include "frame/DataModuleLibrary.h"
#include "frame/routines/U_ZELTA.h"
#include "frame/routines/U_ZELTA_Controles.h"
#include "inbound/ImportacaoNotaEntrada.h"
#include "inbound/detail/U_Nota_Entrada_Detalhe_Novo.h"
#include "inbound/intake/U_Nota_Entrada_Novo.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"

using namespace vcl;

namespace {

std::string Txt(const rtl::Variant& v) {
  return v.IsNull() ? std::string() : v.AsString();
}
double Num(const rtl::Variant& v) {
  return v.IsNull() ? 0.0 : v.AsFloat();
}

// Columns the update object writes as 0 when the field is null.
constexpr const char* kZeroQuandoNulo[] = {
    "VALOR_TOTAL",
    "ICMS",
    "IPI",
    "QUANTIDADE",
    "QUANTIDADE_CONFERIDA",
    "VALOR_UNITARIO",
    "PERCENTUAL_DESCONTO",
    "PERCENTUAL_ACRESCIMO",
    "VALOR_DESCONTO",
    "VALOR_ACRESCIMO",
    "REDUCAO_ICMS",
    "CREDITA_ICMS",
    "CREDITA_IPI",
    "QUANTIDADE_CONVERSAO",
    "VALOR_MERCADORIA",
    "VALOR_IPI",
    "QUANTIDADE_UND",
    "ALIQUOTA_DESONERACAO",
    "VALOR_DESONERACAO",
};
// The release flags, written from their copies ending in 1.
constexpr const char* kLiberacoes[] = {
    "LIBERADO_VALOR_ICMS_NFE",   "LIBERADO_VALOR_IPI_NFE", "LIBERADO_VALOR_PIS_NFE",
    "LIBERADO_VALOR_COFINS_NFE", "LIBERADO_VALOR_ISS",     "LIBERA_VALOR_DESONERACAO",
};

template <std::size_t N>
bool Em(const std::string& c, const char* const (&lista)[N]) {
  return std::any_of(std::begin(lista), std::end(lista), [&](const char* x) { return c == x; });
}

// The value bound for a column of the item in the update object's statements.
std::string Expressao(const std::string& c, bool inserindo) {
  if (c == "ALIQUOTA_ICMS_NFE") return ":ICMS";
  if (c == "ALIQUOTA_IPI_NFE") return ":IPI";
  if (Em(c, kLiberacoes)) return "NVL(:" + c + "1, 0)";
  if (c == "SITUACAO_TRIBUTARIA_ICMS" && inserindo) return ":CODIGO_SITUACAO_TRIBUTARIA";
  if (Em(c, kZeroQuandoNulo)) return "NVL(:" + c + ", 0)";
  return ":" + c;
}

const char* const kFormatos[][2] = {
    {"VALOR_TOTAL", "###,###,##0.00"},
    {"VALOR_IPI", "###,###,##0.00"},
    {"VALOR_MERCADORIA", "###,###,##0.00"},
    {"ICMS", "###,###,##0.00"},
    {"IPI", "###,###,##0.00"},
    {"PERCENTUAL_DESCONTO", "###,###,##0.00"},
    {"PERCENTUAL_ACRESCIMO", "###,###,##0.00"},
    {"VALOR_DESCONTO", "###,###,##0.00"},
    {"VALOR_ACRESCIMO", "###,###,##0.00"},
    {"VALOR_BASE_DEPRECIACAO_BEM", "###,###,##0.00"},
    {"VALOR_DEPRECIACAO_ACUMULADA", "###,###,##0.00"},
    {"BASE_CALCULO_ICMS_ST", "###,###,##0.00"},
    {"VALOR_ICMS_ST", "###,###,##0.00"},
    {"VALOR_ICMS_NFE", "###,###,##0.00"},
    {"BASE_CALCULO_ICMS", "###,###,##0.00"},
    {"VALOR_FRETE", "###,###,##0.00"},
    {"VALOR_IPI_NFE", "###,###,##0.00"},
    {"BASE_CALCULO_IPI", "###,###,##0.00"},
    {"BASE_CALCULO_COFINS", "###,###,##0.00"},
    {"VALOR_PIS_NFE", "###,###,##0.00"},
    {"VALOR_COFINS_NFE", "###,###,##0.00"},
    {"BASE_CALCULO_PIS", "###,###,##0.00"},
    {"BASE_CALCULO_ISS", "###,###,##0.00"},
    {"VALOR_ISS", "###,###,##0.00"},
    {"DESPESAS_ACESSORIAS", "###,###,##0.00"},
    {"DESPESAS_ADUANEIRAS", "###,###,##0.00"},
    {"IOF", "###,###,##0.00"},
    {"BASE_CALCULO_IMPORTACAO", "###,###,##0.00"},
    {"VALOR_IMPOSTO_IMPORTACAO", "###,###,##0.00"},
    {"BASE_CALCULO_ICMS_ST_RETIDO", "###,###,##0.00"},
    {"DESCONTO_NOTA", "###,###,##0.00"},
    {"VALOR_ICMS_ST_RETIDO", "###,###,##0.00"},
    {"IMPRIME_OBS_VALOR_ICMS", "###,###,##0.00"},
    {"IMPRIME_OBS_BASE_CALCULO_ICMS", "###,###,##0.00"},
    {"DIFAL_BASE_ICMS_DESTINO", "###,###,##0.00"},
    {"DIFAL_VALOR_ICMS_INICIO", "###,###,##0.00"},
    {"DIFAL_VALOR_ICMS_DESTINO", "###,###,##0.00"},
    {"DIFAL_VALOR_COMBATE_POBREZA", "###,###,##0.00"},
    {"BASE_DIFERENCIAL_ALIQUOTA", "###,###,##0.00"},
    {"DIFERENCIAL_ALIQUOTA", "###,###,##0.00"},
    {"VALOR_DESONERACAO", "###,###,##0.00"},
    {"VALOR_ICMS_DESTACADO_NFE", "###,###,##0.00"},
    {"VALOR_DIFERENCIAL_ALIQUOTA", "###,###,##0.00"},
    {"QUANTIDADE_UND", ",0.0000"},
    {"ICMS_DIFERIDO", ",0.0000"},
    {"QUANTIDADE_CONVERSAO", "###,###,##0.0000"},
    {"REDUCAO_ICMS", "###,###,##0.0000"},
    {"ALIQUOTA_REDUCAO_ICMS_ST", "###,###,##0.0000"},
    {"VALOR_UNITARIO", "###,##0.0000000"},
    {"CUSTO_MEDIO", "###,##0.000000"},
    {"VALOR_UNITARIO_ITEM", ",0.0000000"},
    {"PERCENTUAL_DESCONTO_ITEM", ",0.00"},
    {"VALOR_DESCONTO_ITEM", ",0.00"},
    {"TAXA_DEPRECIACAO_BEM", ",0.00"},
    {"VALOR_ORIGINAL_CIAP_BEM", ",0.00"},
    {"VALOR_BASE_CIAP_BEM", ",0.000"},
    {"ALIQUOTA_ICMS_ST", "#0.00"},
    {"CREDITO_PRESUMIDO_PIS_COFINS", "#0.00"},
    {"ALIQUOTA_ICMS_INTERNO", "#0.00"},
    {"ALIQUOTA_ISS", "#0.00"},
    {"ALIQUOTA_ICMS_ST_RETIDO", "#0.00"},
    {"ALIQUOTA_RED_ICMS_ST_RETIDO", "#0.00"},
    {"IMPRIME_OBS_ALIQUOTA_ICMS", "#0.00"},
    {"IMPRIME_OBS_ALIQUOTA_REDUCAO", "#0.00"},
    {"IMPORT_VALOR_ADICIONAL_RENOV", "#0.00"},
    {"DIFAL_ALIQUOTA_ICMS_DESTINO", "#0.00"},
    {"DIFAL_PERCENTUAL_PARTILHA", "#0.00"},
    {"DIFAL_ALIQUOTA_REDUCAO_DESTINO", "#0.00"},
    {"DIFAL_ALIQUOTA_INTERESTADUAL", "#0.00"},
    {"DIFAL_PERCENTUAL_POBREZA", "#0.00"},
    {"ALIQUOTA_DESONERACAO", "#0.00"},
    {"ALIQUOTA_ESTADO_ORIGEM", "#0.00"},
    {"ALIQUOTA_PERCENTUAL_PIS", "#0.0000"},
    {"ALIQUOTA_PERCENTUAL_COFINS", "#0.0000"},
};

}  // namespace

TWinControl* TF_Nota_Entrada_Detalhe_Novo::TJanelaItens::CampoDescontoNota() {
  return j_.DBEdit8;
}

bool TF_Nota_Entrada_Detalhe_Novo::TJanelaItens::TemOrdensCompraEntregues() {
  j_.ReabreDaNota(*j_.Q_Ordem_Compra_Entregue);
  return !j_.Q_Ordem_Compra_Entregue->IsEmpty();
}

bool TF_Nota_Entrada_Detalhe_Novo::TJanelaItens::TemBoletimOcorrencia() {
  j_.ReabreDaNota(*j_.Q_BO);
  return !j_.Q_BO->IsEmpty();
}

void TF_Nota_Entrada_Detalhe_Novo::TJanelaItens::ReabreTotalCusto() {
  j_.ReabreDaNota(*j_.Q_Total_Custo);
}

// ------------------------------------------------------------------------------ layout

void TF_Nota_Entrada_Detalhe_Novo::MontaItens() {
  // The grid: the product fixed at the left, then the item's amounts and each tax's band.
  auto* v = new TcxGridDBBandedTableView(this);
  v->SetName("viewItensEntrada");
  v->SetDataSource(DS_Item_Entrada);
  v->KeyFieldNames = "CODIGO_MATERIAL";
  v->MultiSelect = true;
  v->Editing = true;
  viewItens = v;
  grdItens->SetActiveView(v);
  int banda = v->AddBand("Produto");
  v->Bands(banda).FixedLeft = true;
  auto coluna = [&](int b, const char* campo, const char* titulo, int largura = 0) {
    TcxGridDBColumn* c = controles::Coluna(v, campo, titulo, largura);
    c->SetBandIndex(b);
    return c;
  };
  TcxGridDBColumn* marca = coluna(banda, "SELECIONADO", " ", 24);
  marca->CheckBox = true;
  marca->Editing = true;
  coluna(banda, "CODIGO_MATERIAL", "Código");
  coluna(banda, "NOME_MATERIAL", "Nome", 260);
  banda = v->AddBand("");
  coluna(banda, "CODIGO_MATERIAL_FORNECEDOR", "Cód. Fabricante");
  coluna(banda, "CODIGO_ALMOXARIFADO", "Almox.");
  coluna(banda, "NOTA_REMESSA", "Nota Remessa");
  coluna(banda, "QUANTIDADE_CONVERSAO", "Quantidade");
  coluna(banda, "CODIGO_UNIDADE_MEDIDA", "Und");
  coluna(banda, "VALOR_UNITARIO_ITEM", "Unitário");
  coluna(banda, "VALOR_TOTAL", "Valor Total");
  coluna(banda, "PERCENTUAL_DESCONTO", "% Desconto");
  coluna(banda, "VALOR_DESCONTO", "Desconto");
  coluna(banda, "PERCENTUAL_ACRESCIMO", "% Acréscimo");
  coluna(banda, "VALOR_ACRESCIMO", "Acréscimo");
  coluna(banda, "VALOR_UNITARIO", "Custo Médio");
  coluna(banda, "CODIGO_NATUREZA_OPERACAO", "CFOP");
  coluna(banda, "SEQUENCIAL_ITEM_ENTRADA", "Item")->SetVisible(false);
  banda = v->AddBand("ICMS");
  coluna(banda, "CODIGO_SITUACAO_TRIBUTARIA", "CST");
  coluna(banda, "BASE_CALCULO_ICMS", "Base Cálculo");
  coluna(banda, "ICMS", "Alíquota");
  coluna(banda, "REDUCAO_ICMS", "Redução");
  coluna(banda, "VALOR_ICMS_NFE", "Valor Imposto");
  banda = v->AddBand("ST");
  coluna(banda, "BASE_CALCULO_ICMS_ST", "Base Cálculo");
  coluna(banda, "ALIQUOTA_ICMS_ST", "Alíquota Interna");
  coluna(banda, "ALIQUOTA_REDUCAO_ICMS_ST", "Redução");
  coluna(banda, "VALOR_ICMS_ST", "Valor Imposto");
  banda = v->AddBand("IPI");
  coluna(banda, "SITUACAO_TRIBUTARIA_IPI", "CST");
  coluna(banda, "BASE_CALCULO_IPI", "Base Cálculo");
  coluna(banda, "IPI", "Alíquota");
  coluna(banda, "VALOR_IPI_NFE", "Valor Imposto");
  banda = v->AddBand("PIS/PASEP");
  coluna(banda, "SITUACAO_TRIBUTARIA_PIS", "CST");
  coluna(banda, "BASE_CALCULO_PIS", "Base Cálculo");
  coluna(banda, "ALIQUOTA_PERCENTUAL_PIS", "Alíquota");
  banda = v->AddBand("COFINS");
  coluna(banda, "SITUACAO_TRIBUTARIA_COFINS", "CST");
  coluna(banda, "BASE_CALCULO_COFINS", "Base Cálculo");
  coluna(banda, "ALIQUOTA_PERCENTUAL_COFINS", "Alíquota");

  cbPesquisaItem->Items()->Clear();
  for (const char* c : {"Código", "Descrição"}) cbPesquisaItem->Items()->Add(c);
  cbPesquisaItem->SetItemIndex(0);
  gbPesquisaItem->SetCaption(" Pesquisa ");
  b_add_item->SetHint("Adiciona registro ");
  b_modifica_item->SetHint("Modifica registro ");
  b_exclui_item->SetHint("Exclui registro ");
  // Beside the commands: the marks, the order history, the search.
  Panel7->SetHeight(42);
  b_MarcarTodos = controles::Botao(this, Panel7, "b_MarcarTodos", "Marcar", 272, 4, 70);
  b_MarcarTodos->SetHint("Selecionar Todos");
  b_DesmarcarTodos = controles::Botao(this, Panel7, "b_DesmarcarTodos", "Desmarcar", 346, 4, 80);
  b_Historico_OC->SetLeft(430);
  gbPesquisaItem->SetBounds(548, 0, 420, 40);
  cbPesquisaItem->SetTop(14);
  edtPesquisaItem->SetTop(14);
  b_DesmarcarTodos->SetHint("Desmarcar Todos");
}

void TF_Nota_Entrada_Detalhe_Novo::LigaItens() {
  janelaItens_ = std::make_unique<TJanelaItens>(*this);
  if (const TCriaJanelaItemEntrada& cria = CriadorJanelaItemEntrada())
    janelaItem_ = cria(*janelaItens_);

  data::TQuery& q = *Q_Item_Entrada;
  q.SetCachedUpdates(true);
  Upd_Item_Entrada = std::make_unique<data::TUpdateSQL>();
  q.SetUpdateObject(Upd_Item_Entrada.get());
  q.AfterOpen = [this](data::TDataSet&) { AplicaFormatosItens(); };
  q.BeforeInsert = [this](data::TDataSet&) {
    vSelecao = false;
    selecaoAoEditar_ = -1;
  };
  q.BeforeEdit = [this](data::TDataSet& d) {
    vSelecao = false;
    selecaoAoEditar_ = Num(d.FieldByName("SELECIONADO")->Value());
  };
  q.AfterInsert = [this](data::TDataSet& d) { Q_Item_EntradaAfterInsert(d); };
  q.AfterEdit = [this](data::TDataSet& d) { Q_Item_EntradaAfterEdit(d); };
  q.BeforePost = [this](data::TDataSet& d) { Q_Item_EntradaBeforePost(d); };
  q.AfterPost = [this](data::TDataSet& d) { Q_Item_EntradaAfterPost(d); };
  q.AfterScroll = [this](data::TDataSet& d) { Q_Item_EntradaAfterScroll(d); };

  cbPesquisaItem->OnChange = [this](TObject* s) { cbPesquisaItemChange(s); };
  edtPesquisaItem->OnChange = [this](TObject* s) { edtPesquisaItemChange(s); };
  b_add_item->OnClick = [this](TObject* s) { b_add_itemClick(s); };
  b_modifica_item->OnClick = [this](TObject* s) { b_modifica_itemClick(s); };
  b_exclui_item->OnClick = [this](TObject* s) { b_exclui_itemClick(s); };
  b_MarcarTodos->OnClick = [this](TObject*) { MarcaDesmarcaItens(1); };
  b_DesmarcarTodos->OnClick = [this](TObject*) { MarcaDesmarcaItens(0); };
  viewItens->OnCellDblClick = [this](TcxGridDBTableView*, TcxGridDBColumn* c) {
    if (c && c->FieldName == "SELECIONADO") return;
    if (b_modifica_item->Enabled()) b_modifica_itemClick(b_modifica_item);
  };
}

void TF_Nota_Entrada_Detalhe_Novo::AplicaFormatosItens() {
  data::TQuery& q = *Q_Item_Entrada;
  // Ticking a row's box is only a mark: the post the grid makes at once runs no checks.
  q.FieldByName("SELECIONADO")->OnChange = [this](data::TField&) { vSelecao = true; };
  for (const auto& f : kFormatos)
    if (data::TField* c = q.FindField(f[0])) c->SetDisplayFormat(f[1]);
  if (data::TField* c = q.FindField("QUANTIDADE_CAIXA"))
    c->SetDisplayFormat(
        q.IsEmpty() || Num(q.FieldByName("POSSUI_COMPOSICAO")->Value()) == 0 ? ",0" : ",0.00");
  // The update object's statements, from the item's columns as the table has them.
  if (!Upd_Item_Entrada->ModifySQL().Text().empty()) return;
  data::TQuery colunas(&Database1());
  colunas.SetSQLText("SELECT * FROM ZELTA_MAT.ITEM_ENTRADA WHERE 1 = 0");
  colunas.Open();
  std::string sets, nomes, valores;
  for (int i = 0; i < colunas.FieldCount(); ++i) {
    const std::string c = rtl::UpperCase(colunas.Fields()[i]->FieldName());
    if (!q.FindField(c)) continue;
    nomes += (nomes.empty() ? "" : ", ") + c;
    valores += (valores.empty() ? "" : ", ") + Expressao(c, true);
    if (c == "SEQUENCIAL_ITEM_ENTRADA" || c == "SEQUENCIAL_NOTA_ENTRADA" ||
        c == "SEQUENCIAL_MATERIAL")
      continue;
    sets += (sets.empty() ? "" : ",\n       ") + c + " = " + Expressao(c, false);
  }
  rtl::TStringList mod, ins, del;
  mod.SetText("UPDATE ZELTA_MAT.ITEM_ENTRADA SET " + sets +
              "\n WHERE SEQUENCIAL_ITEM_ENTRADA = :OLD_SEQUENCIAL_ITEM_ENTRADA");
  ins.SetText("INSERT INTO ZELTA_MAT.ITEM_ENTRADA (" + nomes + ")\nVALUES (" + valores + ")");
  del.SetText(
      "DELETE FROM ZELTA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_ITEM_ENTRADA = "
      ":OLD_SEQUENCIAL_ITEM_ENTRADA");
  Upd_Item_Entrada->SetModifySQL(mod);
  Upd_Item_Entrada->SetInsertSQL(ins);
  Upd_Item_Entrada->SetDeleteSQL(del);
  Upd_Item_Entrada->SetModifyNoRowMessage(
      "O item foi excluído por outro usuário. Feche e abra a nota novamente.");
  Upd_Item_Entrada->SetDeleteNoRowMessage(
      "Um dos itens selecionados foi excluído por outro usuário. Nenhum item foi excluído; "
      "feche e abra a nota novamente.");
}

// ------------------------------------------------------------------------------ search

void TF_Nota_Entrada_Detalhe_Novo::cbPesquisaItemChange(TObject*) {
  edtPesquisaItem->SetText("");
  if (edtPesquisaItem->CanFocus()) edtPesquisaItem->SetFocus();
}

void TF_Nota_Entrada_Detalhe_Novo::edtPesquisaItemChange(TObject*) {
  const std::string texto = edtPesquisaItem->Text();
  if (texto.empty() || !Q_Item_Entrada->Active()) return;
  const bool codigo = cbPesquisaItem->ItemIndex() == 0;
  if (codigo &&
      !std::all_of(texto.begin(), texto.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    edtPesquisaItem->SetText("");
    return;
  }
  const std::string campo = codigo ? "CODIGO_MATERIAL" : "NOME_MATERIAL";
  Q_Item_Entrada->Locate("SEQUENCIAL_NOTA_ENTRADA;" + campo,
                         {rtl::Variant(SequencialNota()), rtl::Variant(texto)},
                         data::loCaseInsensitive | data::loPartialKey);
}

// --------------------------------------------------------------------------- selection

int TF_Nota_Entrada_Detalhe_Novo::QuantidadeItensSelecionados() {
  data::TQuery& q = *Q_Item_Entrada;
  if (!q.Active()) return 0;
  int n = 0;
  const int atual = q.RecNo();
  for (q.First(); !q.Eof(); q.Next())
    if (Num(q.FieldByName("SELECIONADO")->Value()) == 1) ++n;
  if (atual > 0) q.SetRecNo(atual);
  return n;
}

void TF_Nota_Entrada_Detalhe_Novo::MarcaDesmarcaItens(int marca) {
  data::TQuery& q = *Q_Item_Entrada;
  if (!q.Active() || q.IsEmpty()) return;
  q.DisableControls();
  const int atual = q.RecNo();
  try {
    for (q.First(); !q.Eof(); q.Next()) {
      q.Edit();
      q.FieldByName("SELECIONADO")->SetAsInteger(marca);
      vSelecao = true;
      q.Post();
    }
  } catch (...) {
    q.SetRecNo(atual);
    q.EnableControls();
    vSelecao = false;
    throw;
  }
  q.SetRecNo(atual);
  q.EnableControls();
  vSelecao = false;
}

// ------------------------------------------------------------------- the item's events

void TF_Nota_Entrada_Detalhe_Novo::Q_Item_EntradaAfterScroll(data::TDataSet& d) {
  b_Historico_OC->SetVisible(false);
  if (vSelecao || d.IsEmpty()) return;
  VerificaHistoricoOC();
  if (!janelaItem_) return;
  if (auto* e = dynamic_cast<TCustomEdit*>(
          janelaItem_->Campo(IJanelaItemEntrada::Controle::CodigoFornecedor)))
    e->SetText(Txt(d.FieldByName("CODIGO_MATERIAL_FORNECEDOR")->Value()));
}

void TF_Nota_Entrada_Detalhe_Novo::Q_Item_EntradaAfterInsert(data::TDataSet& d) {
  using C = IJanelaItemEntrada::Controle;
  data::TQuery& nota = *MainTable;
  const rtl::Variant chave(SequencialNota());
  auto f = [&d](const char* c) { return d.FieldByName(c); };
  auto habilita = [this](C c, bool sim) {
    if (janelaItem_)
      if (TWinControl* w = janelaItem_->Campo(c)) w->SetEnabled(sim);
  };
  // 1.
  Q_Item_Entrada->ParamByName("SEQUENCIAL_NOTA_ENTRADA")->SetValue(chave);
  f("CODIGO_MATERIAL")->SetReadOnly(false);
  for (C c : {C::BotaoMaterial, C::Almoxarifado, C::BotaoAlmoxarifado}) habilita(c, true);
  // 2.
  const rtl::Variant categoria = nota.FieldByName("SEQUENCIAL_CATEGORIA_ENTRADA")->Value();
  {
    data::TQuery c(&Database1());
    c.SetSQLText(
        "SELECT CREDITA_ICMS, CREDITA_IPI FROM ZELTA_MAT.CATEGORIA_NOTA_ENTRADA"
        " WHERE SEQUENCIAL_CATEGORIA_ENTRADA = :C");
    c.ParamByName("C")->SetValue(categoria);
    c.Open();
    f("CREDITA_ICMS")->SetValue(c.IsEmpty() ? rtl::Variant(1) : c.Fields()[0]->Value());
    f("CREDITA_IPI")->SetValue(c.IsEmpty() ? rtl::Variant(0) : c.Fields()[1]->Value());
  }
  f("CREDITA_PIS")->SetAsInteger(0);
  f("CREDITA_COFINS")->SetAsInteger(0);
  // 3.
  f("SEQUENCIAL_NOTA_ENTRADA")->SetValue(chave);
  f("SEQUENCIAL_ITEM_ENTRADA")
      ->SetAsFloat(static_cast<double>(ProximoSequencial("zelta_mat.sq_item_entrada")));
  // 4. and 5.
  for (const char* c : {"VALOR_UNITARIO_ITEM",
                        "PERCENTUAL_DESCONTO_ITEM",
                        "VALOR_DESCONTO_ITEM",
                        "VALOR_MERCADORIA",
                        "APLICACAO_DIRETA",
                        "VALOR_BASE_DEPRECIACAO_BEM",
                        "VIDA_UTIL_BEM",
                        "TAXA_DEPRECIACAO_BEM",
                        "VALOR_DEPRECIACAO_ACUMULADA",
                        "VALOR_BASE_CIAP_BEM",
                        "VALOR_ORIGINAL_CIAP_BEM",
                        "GERAR_CIAP_BEM",
                        "CREDITA_ICMS_ST",
                        "BASE_CALCULO_ICMS_ST",
                        "ALIQUOTA_ICMS_ST",
                        "ALIQUOTA_REDUCAO_ICMS_ST",
                        "VALOR_ICMS_ST",
                        "DESPESAS_ACESSORIAS",
                        "TRIBUTACAO_ALTERADA_MANUAL",
                        "ALIQUOTA_PERCENTUAL_PIS",
                        "ALIQUOTA_PERCENTUAL_COFINS",
                        "CREDITO_PRESUMIDO_PIS_COFINS",
                        "VALOR_PIS_NFE",
                        "VALOR_COFINS_NFE",
                        "BASE_CALCULO_PIS",
                        "BASE_CALCULO_COFINS",
                        "VALOR_ISS",
                        "ALIQUOTA_ISS",
                        "BASE_CALCULO_ISS",
                        "BASE_CALCULO_IMPORTACAO",
                        "VALOR_IMPOSTO_IMPORTACAO",
                        "DESPESAS_ADUANEIRAS",
                        "IOF",
                        "DESTACA_IPI_BASE_CALCULO_ICMS",
                        "DESCONTO_NOTA",
                        "VALOR_ICMS_ST_RETIDO",
                        "IMPRIME_OBS_LIVROS",
                        "NAO_CONSIDERA_DESCONTO",
                        "LIBERADO_VALOR_ICMS_NFE1",
                        "LIBERADO_VALOR_IPI_NFE1",
                        "LIBERADO_VALOR_PIS_NFE1",
                        "LIBERADO_VALOR_COFINS_NFE1",
                        "LIBERADO_VALOR_ISS1",
                        "BASE_DIFERENCIAL_ALIQUOTA",
                        "LIBERA_BASE_DIF_ALIQUOTA",
                        "ICMS_DIFERIDO",
                        "ALIQUOTA_DESONERACAO",
                        "VALOR_DESONERACAO",
                        "LIBERA_VALOR_DESONERACAO1",
                        "VALOR_ICMS_DESTACADO_NFE",
                        "ALIQUOTA_ESTADO_ORIGEM",
                        "VALOR_DIFERENCIAL_ALIQUOTA",
                        "PREV_POSSUI_CONTRIBUICAO"})
    f(c)->SetAsInteger(0);
  for (const char* c :
       {"CALCULAR_DEPRECIACAO", "TPVIA_TRANSPORTE_INTERMEDIARIO", "IMPORT_TIPO_INTERMEDIADOR"})
    f(c)->SetAsInteger(1);
  // 6.
  f("CREDITA_DIFERENCIAL_ALIQUOTA")
      ->SetValue(BuscaValor("ZELTA_MAT.CATEGORIA_NOTA_ENTRADA", "CREDITA_DIFERENCIAL_ALIQUOTA",
                            "SEQUENCIAL_CATEGORIA_ENTRADA", categoria));
  // 7. Foreign notes of a company outside the IVA country have no IPI.
  data::TQuery& cfg = *lista_->Q_ConfigZelta;
  const double paisEmpresa =
      cfg.Active() && !cfg.IsEmpty() ? Num(cfg.FieldByName("CODIGO_PAIS_EMPRESA")->Value()) : 0;
  const double paisNota = Num(nota.FieldByName("CODIGO_PAIS")->Value());
  if (paisNota != 55 && paisEmpresa != 5860) f("SITUACAO_TRIBUTARIA_IPI")->SetAsString("003");
  // 8.
  if (Num(nota.FieldByName("IMPORTACAO")->Value()) == 1) {
    f("TIPO_DI")->SetAsInteger(0);
    if (janelaItem_) janelaItem_->SelecionaPrimeiroTipoDI();
  }
  // 9. The last saved item's CFOP and ICMS situation.
  {
    data::TQuery u(&Database1());
    u.SetSQLText(
        "SELECT CODIGO_NATUREZA_OPERACAO, CODIGO_SITUACAO_TRIBUTARIA FROM ZELTA_MAT.ITEM_ENTRADA"
        " WHERE SEQUENCIAL_ITEM_ENTRADA = (SELECT MAX(SEQUENCIAL_ITEM_ENTRADA)"
        " FROM ZELTA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :N)");
    u.ParamByName("N")->SetValue(chave);
    u.Open();
    if (!u.IsEmpty()) {
      if (!u.Fields()[0]->IsNull()) {
        f("CODIGO_NATUREZA_OPERACAO")->SetValue(u.Fields()[0]->Value());
        if (janelaItem_) janelaItem_->DBEdit18Exit();
      }
      if (!u.Fields()[1]->IsNull())
        f("CODIGO_SITUACAO_TRIBUTARIA")->SetValue(u.Fields()[1]->Value());
    }
  }
  // 10.
  f("SITUACAO_TRIBUTARIA_PIS")->SetAsString("70");
  f("SITUACAO_TRIBUTARIA_COFINS")->SetAsString("70");
  // 11.
  if (paisEmpresa == 5860) f("SITUACAO_TRIBUTARIA_IPI")->SetAsString("003");
  // 12.
  if (janelaItem_) {
    if (TWinControl* m = janelaItem_->Campo(C::Material)) {
      m->SetEnabled(true);
      m->SetColor(kCorEditavel);
      if (auto* e = dynamic_cast<TCustomEdit*>(m)) e->SetReadOnly(false);
    }
    habilita(C::BotaoMaterial, true);
    if (TWinControl* i = janelaItem_->Campo(C::Intermediador)) {
      const int tipo = janelaItem_->TipoIntermediador();
      i->SetVisible(tipo == 1 || tipo == 2);
    }
  }
}

void TF_Nota_Entrada_Detalhe_Novo::Q_Item_EntradaAfterEdit(data::TDataSet& d) {
  if (vSelecao) return;
  data::TQuery& cfg = *lista_->Q_ConfigZelta;
  const double paisEmpresa =
      cfg.Active() && !cfg.IsEmpty() ? Num(cfg.FieldByName("CODIGO_PAIS_EMPRESA")->Value()) : 0;
  if (Num(MainTable->FieldByName("CODIGO_PAIS")->Value()) != 55 && paisEmpresa != 5860 &&
      Txt(d.FieldByName("SITUACAO_TRIBUTARIA_IPI")->Value()).empty())
    d.FieldByName("SITUACAO_TRIBUTARIA_IPI")->SetAsString("003");
}

void TF_Nota_Entrada_Detalhe_Novo::Q_Item_EntradaAfterPost(data::TDataSet& d) {
  // A mark changes only the cached row: nothing is written for it.
  if (MarcaAlterada() || vSelecao) {
    if (Q_Item_Entrada->UpdatesPending()) Q_Item_Entrada->CommitUpdates();
    return;
  }
  const bool material = !d.FieldByName("CODIGO_MATERIAL")->IsNull();
  const double unitario = Num(d.FieldByName("VALOR_UNITARIO_ITEM")->Value());
  if (material && unitario > 0 && Num(d.FieldByName("VALOR_MERCADORIA")->Value()) > 0) {
    Q_Item_Entrada->ApplyUpdates();
    Q_Item_Entrada->CommitUpdates();
    const bool grade = Num(LeConfiguracao("compra_grade")) == 1;
    if (janelaItem_) {
      using C = IJanelaItemEntrada::Controle;
      if (TWinControl* m = janelaItem_->Campo(C::Material)) {
        m->SetEnabled(!grade);
        if (auto* e = dynamic_cast<TCustomEdit*>(m)) e->SetReadOnly(grade);
      }
      if (TWinControl* b = janelaItem_->Campo(C::BotaoMaterial)) b->SetEnabled(!grade);
    }
    const rtl::Variant corte = LeConfiguracao("Data_Sistema_Custo_NE");
    const rtl::Variant entrada = MainTable->FieldByName("DATA_ENTRADA")->Value();
    DBDateEdit1->SetEnabled(
        !(!corte.IsNull() && !entrada.IsNull() && corte.AsDateTime() > entrada.AsDateTime()));
    itemGravado_ = true;
    tributacaoPendente_ = true;
  } else if (unitario == 0) {
    tributacaoPendente_ = true;
  }
}

bool TF_Nota_Entrada_Detalhe_Novo::MarcaAlterada() const {
  data::TField* f = Q_Item_Entrada->FindField("SELECIONADO");
  return f && !f->IsNull() && Num(f->Value()) != selecaoAoEditar_;
}

// What the save asked for, once the item window's transaction is over: the item's discount in
// the note, the note's totals saved, the automatic tax lines made again.
void TF_Nota_Entrada_Detalhe_Novo::ConcluiItemGravado() {
  const bool gravado = itemGravado_, tributacao = tributacaoPendente_;
  itemGravado_ = tributacaoPendente_ = false;
  if (gravado) {
    if (!DBEdit8->Enabled()) configurarCampoDesconto("S", 0, 0);
    AtualizaValorNota();
    Valor_Total();
  }
  if (tributacao) RegeneraTributacaoAutomatica();
  if (gravado) {
    if (janelaItem_ && Q_Item_Entrada->Active() && !Q_Item_Entrada->IsEmpty())
      janelaItem_->ReabreSeriePlaca(
          Num(Q_Item_Entrada->FieldByName("SEQUENCIAL_ITEM_ENTRADA")->Value()));
    AtualizaValorNota();
  }
}

void TF_Nota_Entrada_Detalhe_Novo::RegeneraTributacaoAutomatica(double sequencialNota) {
  data::TDatabase& db = Database1();
  if (db.InTransaction())
    throw rtl::Exception("Grave ou cancele as alterações pendentes antes de continuar.");
  const rtl::Variant nota(sequencialNota > 0 ? sequencialNota : SequencialNota());
  data::EmPasso(db, [&] {
    ExecutaComando(
        "DELETE FROM ZELTA_MAT.TRIBUTACAO_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :N"
        " AND NVL(ORIGEM, 'A') = 'A'",
        {{"N", nota}});
    ExecutaComando("BEGIN ZELTA_MAT.PKG_TRIBUTACAO_ENTRADA.GERA_TRIBUTACAO_ITEM(:N); END;",
                   {{"N", nota}});
  });
  if (Q_Grid_Tributacao->Active()) ReabreDaNota(*Q_Grid_Tributacao);
}

// -------------------------------------------------------------------- add and modify

void TF_Nota_Entrada_Detalhe_Novo::b_add_itemClick(TObject*) {
  if (!b_add_item->Enabled() || !janelaItem_) return;
  data::TQuery& nota = *MainTable;
  if (!nota.Editing()) nota.Edit();
  Grava();
  if (!nota.Editing()) nota.Edit();
  try {
    janelaItem_->NovoRegistro(*Q_Item_Entrada);
    ConcluiItemGravado();
  } catch (...) {
    itemGravado_ = tributacaoPendente_ = false;
    habilitaDesabilitaCampos();
    ReabreDaNota(*Q_Item_Entrada);
    throw;
  }
  habilitaDesabilitaCampos();
  ReabreDaNota(*Q_Item_Entrada);
}

void TF_Nota_Entrada_Detalhe_Novo::b_modifica_itemClick(TObject*) {
  if (!b_modifica_item->Enabled() || !janelaItem_) return;
  if (!Q_Item_Entrada->Active() || Q_Item_Entrada->IsEmpty()) return;
  using C = IJanelaItemEntrada::Controle;
  for (C c : {C::Almoxarifado, C::BotaoAlmoxarifado})
    if (TWinControl* w = janelaItem_->Campo(c)) w->SetEnabled(true);
  Q_Item_Entrada->FieldByName("CODIGO_MATERIAL")->SetReadOnly(true);
  if (TWinControl* b = janelaItem_->Campo(C::BotaoMaterial)) b->SetEnabled(false);
  ImportandoXML = false;
  try {
    janelaItem_->AlteraRegistro(*Q_Item_Entrada);
    ConcluiItemGravado();
  } catch (...) {
    itemGravado_ = tributacaoPendente_ = false;
    ReabreDaNota(*Q_Item_Entrada);
    throw;
  }
  ReabreDaNota(*Q_Item_Entrada);
}

// ---------------------------------------------------------------------------- delete

void TF_Nota_Entrada_Detalhe_Novo::b_exclui_itemClick(TObject*) {
  data::TQuery& q = *Q_Item_Entrada;
  if (!b_exclui_item->Enabled() || !q.Active() || q.IsEmpty()) return;
  data::TQuery& nota = *MainTable;
  if (Num(nota.FieldByName("IMPORTADA")->Value()) == 1 &&
      q.RecordCount() != QuantidadeItensSelecionados()) {
    MessageDlg(
        "Atenção! \r\nSelecione Todos os itens para realizar a exclusão.\r\nNão é permitido "
        "excluir itens individuais quando a Nota Fiscal for importada por XML",
        mtWarning, {mbOK});
    return;
  }
  if (QuantidadeItensSelecionados() == 0) {
    MessageDlg("Não há ítens selecionados!", mtInformation, {mbOK});
    return;
  }
  if (MessageDlg("Deseja excluir todos os registros selecionados?", mtConfirmation, mbYesNo) !=
      mrYes)
    return;
  vSelecao = false;
  // Every question comes before any change: a No on one item leaves all of them.
  std::vector<double> itens;
  const rtl::Variant chave(SequencialNota());
  for (q.First(); !q.Eof(); q.Next()) {
    if (Num(q.FieldByName("SELECIONADO")->Value()) != 1) continue;
    const rtl::Variant item = q.FieldByName("SEQUENCIAL_ITEM_ENTRADA")->Value();
    if (Num(ValorConsulta(
            "SELECT COUNT(*) FROM ZELTA_MAT.LOTE_VALIDADE WHERE SEQUENCIAL_ITEM_ENTRADA = "
            ":I AND ETIQUETA_IMPRESSA = 1",
            {{"I", item}})) > 0 &&
        MessageDlg("Atenção!Existem etiquetas impressas para o lote de validade!Se confirmar a "
                   "exclusão as etiquetas deverão ser substituídas!Deseja continuar?",
                   mtConfirmation, mbYesNo) != mrYes)
      return;
    if (Num(ValorConsulta("SELECT COUNT(*) FROM ZELTA_MAT.CONTA_CORRENTE_ESTOQUE_AJUSTE"
                          " WHERE CODIGO_MATERIAL = :M AND SEQUENCIAL_NOTA_ENTRADA = :N",
                          {{"M", q.FieldByName("CODIGO_MATERIAL")->Value()}, {"N", chave}})) > 0 &&
        MessageDlg("Atenção! Este item possui ajuste de recepção física, e caso seja excluído o "
                   "ajuste será excluído também. Deseja Continuar?",
                   mtConfirmation, mbYesNo) != mrYes)
      return;
    itens.push_back(Num(item));
  }
  // All the selected items and what hangs on them go in one step, or none does.
  q.DisableControls();
  try {
    data::EmPasso(Database1(), [&] {
      for (double item : itens) {
        const rtl::Variant i(item);
        // The retention's process rows too: nothing else would ever remove them.
        for (const char* t : {"ZELTA_MAT.ITEM_ENTRADA_ADICAO", "ZELTA_MAT.ITEM_ENTRADA_BEM",
                              "ZELTA_FIS.LOCALIZACAO_BEM", "ZELTA_MAT.ITEM_ENTRADA_BEM_CIAP",
                              "ZELTA_MAT.ITEM_ENTRADA_PROCESSO"})
          ExecutaComando(std::string("DELETE FROM ") + t + " WHERE SEQUENCIAL_ITEM_ENTRADA = :I",
                         {{"I", i}});
        if (q.Locate("SEQUENCIAL_ITEM_ENTRADA", i)) q.Delete();
      }
      q.ApplyUpdates();
      if (Num(ValorConsulta(
              "SELECT COUNT(*) FROM ZELTA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA "
              "= :N",
              {{"N", chave}})) == 0)
        ExcluiTitulosDifal(Num(nota.FieldByName("CODIGO_EMPRESA")->Value()), Num(chave));
    });
  } catch (const std::exception& e) {
    // Nothing was deleted: the clerk sees why and the items as they are now.
    q.CancelUpdates();
    q.EnableControls();
    ReabreDaNota(q);
    MessageDlg(MensagemErroPacote(e.what()), mtError, {mbOK});
    return;
  }
  q.CommitUpdates();
  q.EnableControls();
  if (!DBEdit8->Enabled()) configurarCampoDesconto("S", 0, 0);
  q.First();
}

void TF_Nota_Entrada_Detalhe_Novo::ExcluiTitulosDifal(double empresa, double nota) {
  if (Num(ValorConsulta("SELECT GERAR_TITULO_PAGAR_DIFAL FROM ZELTA_MAT.PARAMETRO_MATERIAIS"
                        " WHERE CODIGO_EMPRESA = :E",
                        {{"E", rtl::Variant(empresa)}})) != 1)
    return;
  ExecutaComando(
      "DELETE FROM ZELTA_FIN.TITULO_PAGAR WHERE ID_TRIBUTACAO_ENTRADA IN ("
      " SELECT T.ID_TRIBUTACAO_ENTRADA FROM ZELTA_MAT.TRIBUTACAO_ENTRADA T"
      "  WHERE T.SEQUENCIAL_NOTA_ENTRADA = :N AND T.CODIGO_TIPO_TRIBUTACAO = 4"
      "    AND T.DIFERENCIAL_ALIQUOTA IS NOT NULL AND T.CODIGO_TIPO_IMPOSTO = 1)",
      {{"N", rtl::Variant(nota)}});
}

void TF_Nota_Entrada_Detalhe_Novo::configurarCampoDesconto(const std::string& flag, double desconto,
                                                           double item) {
  const double soma =
      Num(ValorConsulta("SELECT NVL(SUM(VALOR_DESCONTO_ITEM), 0) FROM ZELTA_MAT.ITEM_ENTRADA"
                        " WHERE SEQUENCIAL_NOTA_ENTRADA = :N AND SEQUENCIAL_ITEM_ENTRADA <> :I",
                        {{"N", rtl::Variant(SequencialNota())}, {"I", rtl::Variant(item)}})) +
      desconto;
  DBEdit8->SetEnabled(soma == 0);
  DBEdit8->SetColor(soma == 0 ? kCorEditavel : kCorSomenteLeitura);
  if (flag != "S") return;
  if (!MainTable->Editing()) MainTable->Edit();
  MainTable->FieldByName("DESCONTOS")->SetAsFloat(soma);
}

// ------------------------------------------------------------------------- look-ups

bool TF_Nota_Entrada_Detalhe_Novo::validar_emissao_compra() {
  return Num(ValorConsulta(
             "SELECT VALIDAR_EMISSAO_ORDEM_COMPRA FROM ZELTA_MAT.CATEGORIA_NOTA_ENTRADA"
             " WHERE SEQUENCIAL_CATEGORIA_ENTRADA = :C",
             {{"C", MainTable->FieldByName("SEQUENCIAL_CATEGORIA_ENTRADA")->Value()}})) == 1;
}

std::string TF_Nota_Entrada_Detalhe_Novo::Observacao_Imposto(double naturezaOperacao,
                                                             int tipoImposto, int tipoTributacao,
                                                             double empresa) {
  // A row of the company comes before one that serves every company.
  return Txt(ValorConsulta(
      "SELECT OBSERVACAO FROM ZELTA_MAT.OBSERVACAO_IMPOSTO"
      " WHERE SEQUENCIAL_NATUREZA_OPERACAO = :NAT AND CODIGO_TIPO_IMPOSTO = :IMP"
      "   AND CODIGO_TIPO_TRIBUTACAO = :TRIB AND (CODIGO_EMPRESA = :E OR CODIGO_EMPRESA IS NULL)"
      " ORDER BY CASE WHEN CODIGO_EMPRESA IS NULL THEN 1 ELSE 0 END",
      {{"NAT", rtl::Variant(naturezaOperacao)},
       {"IMP", rtl::Variant(tipoImposto)},
       {"TRIB", rtl::Variant(tipoTributacao)},
       {"E", rtl::Variant(empresa)}}));
}

bool TF_Nota_Entrada_Detalhe_Novo::existemItensCompostos() {
  return Num(ValorConsulta("SELECT COUNT(*) FROM ZELTA_MAT.ITEM_ENTRADA I"
                           "  JOIN ZELTA_VEN.PRODUTO P ON P.CODIGO_MATERIAL = I.CODIGO_MATERIAL"
                           " WHERE I.SEQUENCIAL_NOTA_ENTRADA = :N"
                           "   AND (NVL(P.ROMANEIO_COMPOSICAO, 0) = 1"
                           "        OR (NVL(P.ROMANEIO_COMPOSICAO, 0) = 0 AND EXISTS (SELECT 1 FROM"
                           "            ZELTA_VEN.COMPOSICAO C WHERE C.SEQUENCIAL_PRODUTO = "
                           "P.SEQUENCIAL_PRODUTO)))",
                           {{"N", rtl::Variant(SequencialNota())}})) > 0;
}
