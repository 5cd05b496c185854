// The item's import declaration: the tab "Importação" with its pages (the declaration, its
// values and the import's route and intermediary), the clearance state, exporter and
// intermediary look-ups, and the route and intermediary rules.
#include <algorithm>
#include <string>
#include <tuple>

#include "frame/forms/ControlesJanela.h"
#include "frame/search/U_PesquisaGlobal2.h"
#include "frame/routines/U_ZELTA.h"
#include "inbound/item/U_Nota_Entrada_Detalhe_Item_Novo.h"
#include "inbound/item/U_NotaEntradaDetalheItemAdicao_Novo.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"

using namespace vcl;

namespace {

std::string Txt(const rtl::Variant& v) {
  return v.IsNull() ? std::string() : rtl::Trim(v.AsString());
}
void PoeCampo(data::TDataSet& q, const char* campo, const rtl::Variant& v) {
  if (data::TField* f = q.FindField(campo)) f->SetValue(v);
}

TDBEdit* CampoRotulado(TForm* dono, TWinControl* pai, const char* nome, data::TDataSource* ds,
               const char* campo, const char* titulo, int x, int y, int w) {
  controles::Rotulo(dono, pai, titulo, x, y, std::max(w + 40, 130));
  return controles::Ligado<TDBEdit>(dono, pai, nome, ds, campo, x, y + 15, w);
}
TDBRadioGroup* Grupo(TForm* dono, TWinControl* pai, const char* nome, data::TDataSource* ds,
                     const char* campo, const char* titulo,
                     std::initializer_list<std::pair<const char*, const char*>> itens, int x, int y,
                     int w, int h) {
  auto* g = controles::Ligado<TDBRadioGroup>(dono, pai, nome, ds, campo, x, y, w, h);
  g->SetCaption(titulo);
  for (const auto& [valor, texto] : itens) {
    g->Items()->Add(texto);
    g->Values.Add(valor);
  }
  g->ItemsChanged();
  return g;
}
TTabSheet* Pagina(TForm* dono, TPageControl* pc, const char* nome, const char* titulo) {
  auto* t = new TTabSheet(dono);
  t->SetName(nome);
  t->SetPageControl(pc);
  t->SetCaption(titulo);
  return t;
}
// The name a look-up found, written to the row and shown beside the code.
void Nome(TLabel* rotulo, data::TDataSet& item, const char* campo, const rtl::Variant& v) {
  if (campo) PoeCampo(item, campo, v);
  rotulo->SetCaption(Txt(v));
}

}  // namespace

void TF_Nota_Entrada_Detalhe_Item_Novo::MontaImportacao() {
  data::TDataSource* ds = DS_Item;
  PageControl2 = new TPageControl(this);
  PageControl2->SetName("PageControl2");
  PageControl2->SetParent(TS_Importacao);
  PageControl2->SetBounds(4, 4, 990, 186);
  TabSheet3 = Pagina(this, PageControl2, "TabSheet3", "Declaração de Importação");
  TabSheet11 = Pagina(this, PageControl2, "TabSheet11", "Valores");
  TS_Geral = Pagina(this, PageControl2, "TS_Geral", "Intermediador");

  cxDBRadioGroup2 = Grupo(this, TabSheet3, "cxDBRadioGroup2", ds, "TIPO_DI", "Tipo",
                          {{"0", "Declaração de Importação"},
                           {"1", "Declaração Simplificada de Importação"}},
                          8, 4, 300, 64);
  DBEdit62 = CampoRotulado(this, TabSheet3, "DBEdit62", ds, "NUMERO_DI", "Número DI", 320, 4, 130);
  DBEdit63 =
      CampoRotulado(this, TabSheet3, "DBEdit63", ds, "NUMERO_ACDRAW", "Ato Concessório Drawback", 490, 4,
            150);
  controles::Rotulo(this, TabSheet3, "Data Registro DI", 680, 4, 120);
  cxDBDateEdit1 = controles::Ligado<TDBDateEdit>(this, TabSheet3, "cxDBDateEdit1", ds,
                                                 "DATA_REGISTRO_DI", 680, 19, 110);
  DBEdit66 = CampoRotulado(this, TabSheet3, "DBEdit66", ds, "UF_DESEMBARACO", "UF Desembaraço", 8, 80, 40);
  DBEdit66->SetMaxLength(2);
  B_UF_Desembaracao = controles::Pesquisa(this, TabSheet3, "B_UF_Desembaracao", 50, 95);
  DBText17 = controles::Rotulo(this, TabSheet3, "DBText17", "", 78, 99, 200);
  DBEdit67 =
      CampoRotulado(this, TabSheet3, "DBEdit67", ds, "LOCAL_DESEMBARACO", "Local Desembaraço", 320, 80, 250);
  controles::Rotulo(this, TabSheet3, "Data Desembaraço", 680, 80, 120);
  cxDBDateEdit2 = controles::Ligado<TDBDateEdit>(this, TabSheet3, "cxDBDateEdit2", ds,
                                                 "DATA_DESEMBARACO", 680, 95, 110);
  DBEdtExportador = CampoRotulado(this, TabSheet3, "DBEdtExportador", ds, "CODIGO_FORNECEDOR_EXPORTADOR",
                          "Exportador", 8, 122, 80);
  B_exportador = controles::Pesquisa(this, TabSheet3, "B_exportador", 90, 137);
  DBTxtEsportador = controles::Rotulo(this, TabSheet3, "DBTxtEsportador", "", 118, 141, 400);

  DBEdit26 = CampoRotulado(this, TabSheet11, "DBEdit26", ds, "BASE_CALCULO_IMPORTACAO",
                   "Base Cálculo Imposto", 8, 8, 120);
  DBEdit36 = CampoRotulado(this, TabSheet11, "DBEdit36", ds, "DESPESAS_ADUANEIRAS", "Despesas Aduaneiras",
                   180, 8, 120);
  DBEdit61 = CampoRotulado(this, TabSheet11, "DBEdit61", ds, "VALOR_IMPOSTO_IMPORTACAO",
                   "Valor Imposto Importação", 352, 8, 120);
  DBEdit64 = CampoRotulado(this, TabSheet11, "DBEdit64", ds, "IOF", "Valor IOF", 524, 8, 120);

  rgViaTransporteIntermediador =
      Grupo(this, TS_Geral, "rgViaTransporteIntermediador", ds, "TPVIA_TRANSPORTE_INTERMEDIARIO",
            "Via Transporte",
            {{"1", "Marítima"},
             {"2", "Fluvial"},
             {"3", "Lacustre"},
             {"4", "Aérea"},
             {"5", "Postar"},
             {"6", "Ferroviária"},
             {"7", "Rodoviária"},
             {"8", "Conduto / Rede Transmissão"},
             {"9", "Meios Próprios"},
             {"10", "Entrada / Saída Ficta"},
             {"11", "Courier"},
             {"12", "Em mãos"},
             {"13", "Por reboque"}},
            8, 2, 420, 150);
  rgViaTransporteIntermediador->SetColumns(2);
  lbValorAdicionalRenovacao = controles::Rotulo(this, TS_Geral, "lbValorAdicionalRenovacao",
                                                "Valor Adicional Renovação M. Mercante", 440, 4,
                                                260);
  DBEValorAdicionalRenovacao = controles::Ligado<TDBEdit>(
      this, TS_Geral, "DBEValorAdicionalRenovacao", ds, "IMPORT_VALOR_ADICIONAL_RENOV", 440, 19, 120);
  rgTipoIntermediador = Grupo(this, TS_Geral, "rgTipoIntermediador", ds,
                              "IMPORT_TIPO_INTERMEDIADOR", "Tipo Intermediador",
                              {{"1", "Importação por conta própria"},
                               {"2", "Importação por conta e ordem"},
                               {"3", "Importação por encomenda"}},
                              440, 48, 260, 82);
  lbIntermediador =
      controles::Rotulo(this, TS_Geral, "lbIntermediador", "Intermediador", 712, 48, 120);
  DBIntermediador = controles::Ligado<TDBEdit>(this, TS_Geral, "DBIntermediador", ds,
                                               "IMPORT_ID_ENTIDADE_INTER", 712, 63, 80);
  b_Intermediador = controles::Pesquisa(this, TS_Geral, "b_Intermediador", 794, 63);
  DBTxtIntermediador = controles::Rotulo(this, TS_Geral, "DBTxtIntermediador", "", 712, 90, 260);

  TS_Adicao = Pagina(this, PageControl2, "TS_Adicao", "Adição");
  SpeedButton12 = new TSpeedButton(this);
  SpeedButton13 = new TSpeedButton(this);
  SpeedButton14 = new TSpeedButton(this);
  int x = 8;
  for (auto [b, nome, titulo] : {std::tuple{SpeedButton12, "SpeedButton12", "Adiciona"},
                                 std::tuple{SpeedButton13, "SpeedButton13", "Modifica"},
                                 std::tuple{SpeedButton14, "SpeedButton14", "Exclui   "}}) {
    b->SetName(nome);
    b->SetParent(TS_Adicao);
    b->SetCaption(titulo);
    b->SetBounds(x, 4, 90, 24);
    x += 96;
  }
  cxGrid2 = new TDBGrid(this);
  cxGrid2->SetName("cxGrid2");
  cxGrid2->SetParent(TS_Adicao);
  cxGrid2->SetBounds(8, 32, 600, 120);
  cxGrid2->SetDataSource(DS_Adicao);
  cxGrid2->SetReadOnly(true);
  cxGrid2->AddColumn("NUMERO_ADICAO", "Número Adição", 110);
  cxGrid2->AddColumn("CODIGO_FABRICANTE", "Código Fabricante", 130);
  cxGrid2->AddColumn("DESCONTO", "Desconto", 110);
  // The grid is not typed in: its menu works the three buttons, each while it is enabled.
  PopupAdicao = new TPopupMenu(this);
  PopupAdicao->SetName("PopupAdicao");
  for (auto [nome, titulo, botao] : {std::tuple{"Adiciona3", "Adiciona", SpeedButton12},
                                     std::tuple{"Modifica3", "Modifica", SpeedButton13},
                                     std::tuple{"Exclui3", "Exclui", SpeedButton14}})
    NewItem(this, PopupAdicao->Items(), nome, titulo, 0, [b = botao](TObject*) {
      if (b->Enabled()) b->Click();
    });
  cxGrid2->SetPopupMenu(PopupAdicao);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::AbreAdicoes() {
  Q_Adicao->Close();
  Q_Adicao->ParamByName("SEQUENCIAL_ITEM_ENTRADA")
      ->SetValue(Item().FieldByName("SEQUENCIAL_ITEM_ENTRADA")->Value());
  Q_Adicao->Open();
  if (data::TField* f = Q_Adicao->FindField("DESCONTO")) f->SetDisplayFormat("###,###,##0.00");
}

void TF_Nota_Entrada_Detalhe_Item_Novo::SpeedButton12Click(TObject*) {
  // An addition hangs on a stored item.
  if (ItemEditando()) {
    Grava();
    if (Item().State() == data::dsBrowse) Item().Edit();
    AbreAdicoes();
  }
  if (SpeedButton12->Enabled()) F_Adicao->NovoRegistro(*Q_Adicao);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::SpeedButton13Click(TObject*) {
  if (SpeedButton13->Enabled() && Q_Adicao->Active() && !Q_Adicao->IsEmpty())
    F_Adicao->AlteraRegistro(*Q_Adicao);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::SpeedButton14Click(TObject*) {
  if (SpeedButton14->Enabled() && Q_Adicao->Active() && !Q_Adicao->IsEmpty())
    static_cast<TF_NotaEntradaDetalheItemAdicao_Novo*>(F_Adicao)->ExcluiRegistro(*Q_Adicao);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::LigaImportacao() {
  MontaImportacao();
  Q_Adicao->SetSQLText(
      "SELECT A.ID_ITEM_ENTRADA_ADICAO, A.SEQUENCIAL_ITEM_ENTRADA, A.NUMERO_ADICAO,"
      " A.CODIGO_FABRICANTE, A.DESCONTO, F.RAZAO_SOCIAL RAZAO_SOCIAL_FABRICANTE,"
      " F.CODIGO_FORNECEDOR"
      "  FROM ZELTA_MAT.ITEM_ENTRADA_ADICAO A"
      "  LEFT JOIN ZELTA_MAT.FORNECEDOR F ON F.ID_ENTIDADE = A.CODIGO_FABRICANTE"
      " WHERE A.SEQUENCIAL_ITEM_ENTRADA = :SEQUENCIAL_ITEM_ENTRADA"
      " ORDER BY A.NUMERO_ADICAO, A.ID_ITEM_ENTRADA_ADICAO");
  Q_Adicao->SetCachedUpdates(true);
  Upd_Adiciao = std::make_unique<data::TUpdateSQL>();
  rtl::TStringList ins, mod, del;
  ins.SetText(
      "INSERT INTO ZELTA_MAT.ITEM_ENTRADA_ADICAO (ID_ITEM_ENTRADA_ADICAO, SEQUENCIAL_ITEM_ENTRADA,"
      " NUMERO_ADICAO, CODIGO_FABRICANTE, DESCONTO) VALUES (:ID_ITEM_ENTRADA_ADICAO,"
      " :SEQUENCIAL_ITEM_ENTRADA, :NUMERO_ADICAO, :CODIGO_FABRICANTE, :DESCONTO)");
  mod.SetText(
      "UPDATE ZELTA_MAT.ITEM_ENTRADA_ADICAO SET ID_ITEM_ENTRADA_ADICAO = :ID_ITEM_ENTRADA_ADICAO,"
      " SEQUENCIAL_ITEM_ENTRADA = :SEQUENCIAL_ITEM_ENTRADA, NUMERO_ADICAO = :NUMERO_ADICAO,"
      " CODIGO_FABRICANTE = :CODIGO_FABRICANTE, DESCONTO = :DESCONTO"
      " WHERE ID_ITEM_ENTRADA_ADICAO = :OLD_ID_ITEM_ENTRADA_ADICAO");
  del.SetText(
      "DELETE FROM ZELTA_MAT.ITEM_ENTRADA_ADICAO"
      " WHERE ID_ITEM_ENTRADA_ADICAO = :OLD_ID_ITEM_ENTRADA_ADICAO");
  Upd_Adiciao->SetInsertSQL(ins);
  Upd_Adiciao->SetModifySQL(mod);
  Upd_Adiciao->SetDeleteSQL(del);
  Upd_Adiciao->SetModifyNoRowMessage(
      "A adição foi excluída por outro usuário. Feche e abra o item novamente.");
  Upd_Adiciao->SetDeleteNoRowMessage(
      "A adição foi excluída por outro usuário. Feche e abra o item novamente.");
  Q_Adicao->SetUpdateObject(Upd_Adiciao.get());
  Q_Adicao->AfterInsert = [this](data::TDataSet& d) {
    d.FieldByName("ID_ITEM_ENTRADA_ADICAO")
        ->SetValue(static_cast<double>(ProximoSequencial("ZELTA_MAT.SQ_ITEM_ENTRADA_ADICAO")));
    d.FieldByName("SEQUENCIAL_ITEM_ENTRADA")
        ->SetValue(Item().FieldByName("SEQUENCIAL_ITEM_ENTRADA")->Value());
  };
  Q_Adicao->BeforePost = [this](data::TDataSet& d) {
    const char* falta = nullptr;
    if (Txt(d.FieldByName("NUMERO_ADICAO")->Value()).empty())
      falta = "O campo número adição deve ser informado!";
    else if (Txt(d.FieldByName("CODIGO_FABRICANTE")->Value()).empty())
      falta = "Código do Fabricante inválido ou não informado!";
    if (!falta) return;
    MessageDlg(falta, mtWarning, {mbOK});
    if (F_Adicao->CanFocus()) F_Adicao->SetFocus();
    rtl::Abort();
  };
  F_Adicao = vcl::Create<TF_NotaEntradaDetalheItemAdicao_Novo>(this, DS_Adicao);
  SpeedButton12->OnClick = [this](TObject* s) { SpeedButton12Click(s); };
  SpeedButton13->OnClick = [this](TObject* s) { SpeedButton13Click(s); };
  SpeedButton14->OnClick = [this](TObject* s) { SpeedButton14Click(s); };
  cxGrid2->OnDblClick = [this](TObject* s) { SpeedButton13Click(s); };
  rgViaTransporteIntermediador->OnClick = [this](TObject* s) {
    rgViaTransporteIntermediadorClick(s);
  };
  rgTipoIntermediador->OnClick = [this](TObject* s) { rgTipoIntermediadorClick(s); };
  DBEdit66->OnExit = [this](TObject* s) { DBEdit66Exit(s); };
  DBEdtExportador->OnExit = [this](TObject* s) { DBEdtExportadorExit(s); };
  DBIntermediador->OnExit = [this](TObject* s) { DBIntermediadorExit(s); };
  B_UF_Desembaracao->OnClick = [this](TObject*) {
    const rtl::Variant uf = PesquisaGlobal2(
        this,
        "SELECT UF \"UF\", NOME \"Descrição\" FROM ZELTA_MAT.ESTADO WHERE UF <> 'EX' ORDER BY UF",
        1, 2, 1);
    if (uf.IsNull()) return;
    if (!ItemEditando()) Item().Edit();
    PoeCampo(Item(), "UF_DESEMBARACO", uf);
    DBEdit66Exit(DBEdit66);
  };
  const std::string fornecedores =
      "SELECT CODIGO_FORNECEDOR \"Código\", RAZAO_SOCIAL \"Razão Social\", CGC \"CGC\","
      " NOME_FANTASIA \"Fantasia\" FROM ZELTA_MAT.FORNECEDOR WHERE SITUACAO = 'A'"
      " ORDER BY RAZAO_SOCIAL";
  B_exportador->OnClick = [this, fornecedores](TObject*) {
    const rtl::Variant codigo = PesquisaGlobal2(this, fornecedores, 1, 1, 1);
    if (codigo.IsNull()) return;
    if (!ItemEditando()) Item().Edit();
    PoeCampo(Item(), "CODIGO_FORNECEDOR_EXPORTADOR", codigo);
    DBEdtExportadorExit(DBEdtExportador);
  };
  b_Intermediador->OnClick = [this](TObject*) {
    const rtl::Variant id = PesquisaGlobal2(
        this, "SELECT ID_ENTIDADE \"Código\", NOME \"Nome\" FROM ZELTA_VEN.ENTIDADE ORDER BY NOME",
        1, 1, 1);
    if (id.IsNull()) return;
    if (!ItemEditando()) Item().Edit();
    PoeCampo(Item(), "IMPORT_ID_ENTIDADE_INTER", id);
    DBIntermediadorExit(DBIntermediador);
  };
  auto f3 = [this](TObject* s, Word& k, TShiftState) {
    if (k != VK_F3) return;
    TSpeedButton* b = s == DBEdit66          ? B_UF_Desembaracao
                      : s == DBEdtExportador ? B_exportador
                                             : b_Intermediador;
    if (b->Enabled()) b->Click();
  };
  for (TDBEdit* e : {DBEdit66, DBEdtExportador, DBIntermediador}) e->OnKeyDown = f3;
}

int TF_Nota_Entrada_Detalhe_Item_Novo::TipoIntermediador() const {
  return rgTipoIntermediador->ItemIndex();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::SelecionaPrimeiroTipoDI() {
  if (cxDBRadioGroup2->ItemIndex() < 0 && ItemEditando()) PoeCampo(Item(), "TIPO_DI", 0);
}

// The route and intermediary as the row holds them; nothing is cleared at the show.
void TF_Nota_Entrada_Detalhe_Item_Novo::MostraImportacao() {
  AbreAdicoes();
  const bool maritima = rgViaTransporteIntermediador->ItemIndex() == 0;
  DBEValorAdicionalRenovacao->SetVisible(maritima);
  lbValorAdicionalRenovacao->SetVisible(maritima);
  const int tipo = rgTipoIntermediador->ItemIndex();
  for (TControl* c : std::vector<TControl*>{lbIntermediador, DBIntermediador, b_Intermediador,
                                            DBTxtIntermediador})
    c->SetVisible(tipo == 1 || tipo == 2);
  DBText17->SetCaption(Txt(BuscaValor("ZELTA_MAT.ESTADO", "NOME", "UF",
                                      Item().FieldByName("UF_DESEMBARACO")->Value(),
                                      "UF <> 'EX'")));
  DBTxtEsportador->SetCaption(Txt(BuscaValor("ZELTA_MAT.FORNECEDOR", "RAZAO_SOCIAL",
                                             "ID_ENTIDADE",
                                             Item().FieldByName("ID_ENTIDADE_EXPORTADOR")->Value())));
  DBTxtIntermediador->SetCaption(
      Txt(BuscaValor("ZELTA_VEN.ENTIDADE", "NOME", "ID_ENTIDADE",
                     Item().FieldByName("IMPORT_ID_ENTIDADE_INTER")->Value())));
}

void TF_Nota_Entrada_Detalhe_Item_Novo::rgViaTransporteIntermediadorClick(TObject*) {
  const bool maritima = rgViaTransporteIntermediador->ItemIndex() == 0;
  if (!maritima && ItemEditando() && NumItem("IMPORT_VALOR_ADICIONAL_RENOV") != 0)
    PoeCampo(Item(), "IMPORT_VALOR_ADICIONAL_RENOV", 0.0);
  DBEValorAdicionalRenovacao->SetVisible(maritima);
  lbValorAdicionalRenovacao->SetVisible(maritima);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::rgTipoIntermediadorClick(TObject*) {
  const int tipo = rgTipoIntermediador->ItemIndex();
  const bool intermediario = tipo == 1 || tipo == 2;
  for (TControl* c : std::vector<TControl*>{lbIntermediador, DBIntermediador, b_Intermediador,
                                            DBTxtIntermediador})
    c->SetVisible(intermediario);
  if (!intermediario && ItemEditando()) {
    if (!TxtItem("IMPORT_ID_ENTIDADE_INTER").empty())
      PoeCampo(Item(), "IMPORT_ID_ENTIDADE_INTER", rtl::Variant());
    DBTxtIntermediador->SetCaption("");
  }
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit66Exit(TObject*) {
  const std::string uf = TxtItem("UF_DESEMBARACO");
  DBText17->SetCaption(
      uf.empty() ? std::string()
                 : Txt(BuscaValor("ZELTA_MAT.ESTADO", "NOME", "UF", uf, "UF <> 'EX'")));
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdtExportadorExit(TObject*) {
  if (!ItemEditando()) return;
  data::TQuery q(&Banco());
  q.SetSQLText(
      "SELECT RAZAO_SOCIAL, ID_ENTIDADE FROM ZELTA_MAT.FORNECEDOR"
      " WHERE SITUACAO = 'A' AND CODIGO_FORNECEDOR = :CODIGO");
  q.ParamByName("CODIGO")->SetAsFloat(rtl::StrToFloatDef(TxtItem("CODIGO_FORNECEDOR_EXPORTADOR"), -1));
  q.Open();
  PoeCampo(Item(), "ID_ENTIDADE_EXPORTADOR",
        q.IsEmpty() ? rtl::Variant() : q.FieldByName("ID_ENTIDADE")->Value());
  Nome(DBTxtEsportador, Item(), nullptr,
       q.IsEmpty() ? rtl::Variant() : q.FieldByName("RAZAO_SOCIAL")->Value());
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBIntermediadorExit(TObject*) {
  if (!ItemEditando()) return;
  data::TQuery q(&Banco());
  q.SetSQLText("SELECT NOME, ID_ENTIDADE FROM ZELTA_VEN.ENTIDADE WHERE ID_ENTIDADE = :ID");
  q.ParamByName("ID")->SetAsFloat(rtl::StrToFloatDef(TxtItem("IMPORT_ID_ENTIDADE_INTER"), -1));
  q.Open();
  if (q.IsEmpty()) PoeCampo(Item(), "IMPORT_ID_ENTIDADE_INTER", rtl::Variant());
  Nome(DBTxtIntermediador, Item(), nullptr,
       q.IsEmpty() ? rtl::Variant() : q.FieldByName("NOME")->Value());
}

void TF_Nota_Entrada_Detalhe_Item_Novo::MostraPaginaImportacao(const std::string& pagina) {
  // The fields the detail window's save requires, in the order it checks them.
  struct TCampo {
    const char* campo;
    TWinControl* controle;
    bool zeroFalta;
  };
  const bool valores = pagina == "Valores";
  if (!valores && pagina != "Declaração de Importação") return;
  PageControl2->SetActivePage(valores ? TabSheet11 : TabSheet3);
  const std::vector<TCampo> campos =
      valores ? std::vector<TCampo>{{"BASE_CALCULO_IMPORTACAO", DBEdit26, true},
                                    {"DESPESAS_ADUANEIRAS", DBEdit36, false},
                                    {"IOF", DBEdit64, false}}
              : std::vector<TCampo>{{"TIPO_DI", cxDBRadioGroup2, false},
                                    {"NUMERO_DI", DBEdit62, false},
                                    {"DATA_REGISTRO_DI", cxDBDateEdit1, false},
                                    {"ID_ENTIDADE_EXPORTADOR", DBEdtExportador, false},
                                    {"UF_DESEMBARACO", DBEdit66, false},
                                    {"LOCAL_DESEMBARACO", DBEdit67, false},
                                    {"DATA_DESEMBARACO", cxDBDateEdit2, false}};
  for (const TCampo& c : campos) {
    const std::string v = TxtItem(c.campo);
    if (!v.empty() && !(c.zeroFalta && NumItem(c.campo) == 0)) continue;
    if (c.controle->CanFocus()) c.controle->SetFocus();
    return;
  }
}
