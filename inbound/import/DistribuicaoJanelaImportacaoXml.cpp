// The financial distribution of the direct-application items of the import: the grid of the
// current product's rows, its buttons and menu, the account and cost-object look-ups, and the
// rules every row goes through, whoever adds it (the clerk, the orders' proposal, the booking's
// preparations in DistribuicaoImportacaoXml.cpp).
#include "inbound/import/CamposImportacaoXml.h"
#include "inbound/import/DistribuicaoImportacaoXml.h"
#include "inbound/import/PesquisasImportacaoXml.h"
#include "inbound/import/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Dialogs.h"
#include "platform/vcl/Menus.h"

using namespace vcl;
using TJanela = TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo;
using importacaoxml::Num;
using importacaoxml::Txt;

namespace {

bool Editando(const data::TDataSet& t) {
  return t.State() == data::dsEdit || t.State() == data::dsInsert;
}
// A product code as the filters compare it: 0 when it is not a number.
long long ComoInteiro(const std::string& texto) {
  return static_cast<long long>(rtl::StrToFloatDef(rtl::Trim(texto), 0));
}

}  // namespace

void TJanela::LigaDistribuicao() {
  BIncluirDistribuicao->SetHint("Inclui Distribuição Financeira");
  BExcluirDistribuicao->SetHint("Exclui Distribuição Financeira");
  BIncluirDistribuicao->OnClick = [this](TObject* s) { BIncluirDistribuicaoClick(s); };
  BExcluirDistribuicao->OnClick = [this](TObject* s) { BExcluirDistribuicaoClick(s); };

  // The codes beside their descriptions, which only the codes change.
  TcxGridDBTableView* v = viewDistribuicao;
  auto coluna = [v](const char* campo, const char* titulo, int largura, int posicao,
                    bool editavel) {
    TcxGridDBColumn* c = v->GetColumnByFieldName(campo);
    if (!c) {
      c = v->CreateColumn();
      c->FieldName = campo;
    }
    c->Caption = titulo;
    c->Width = largura;
    c->Editing = editavel;
    c->SetIndex(posicao);
    return c;
  };
  coluna("CodigoContaContabil", "Código", 70, 0, true);
  coluna("ContaContabil", "Conta Contábil", 170, 1, false);
  coluna("CodigoObjetoCusto", "Código", 60, 2, true);
  coluna("ObjetoCusto", "Objeto Custo", 130, 3, false);
  coluna("Valor", "Valor", 80, 4, true);
  v->AddFooterSummary(v->GetColumnByFieldName("Valor"), skSum,
                      importacaoxml::kFormatoSomaDistribuicao);
  v->OnCellClick = [this](TcxGridDBTableView*, TcxGridDBColumn* c) { ColunaDistribuicaoFocada_ = c; };
  grdDistribuicao->OnKeyDown = [this](TObject*, Word& Key, TShiftState) {
    if (Key != VK_F3 || !ColunaDistribuicaoFocada_) return;
    const std::string campo = ColunaDistribuicaoFocada_->FieldName;
    if (campo == "CodigoContaContabil") {
      Key = 0;
      cxGrid5DBCodigoContaContabilPropertiesButtonClick(grdDistribuicao);
    } else if (campo == "CodigoObjetoCusto") {
      Key = 0;
      cxGrid5DBCodObjetoCustoPropertiesButtonClick(grdDistribuicao);
    }
  };
  auto* menu = new TPopupMenu(this);
  menu->SetName("PopupDistribuicao");
  NewItem(this, menu->Items(), "Adiciona_Distribuicao", "&Adiciona", TextToShortCut("Ins"),
          [this](TObject* s) { BIncluirDistribuicaoClick(s); });
  NewItem(this, menu->Items(), "Modifica_Distribuicao", "&Modifica")->SetVisible(false);
  NewItem(this, menu->Items(), "Exclui_Distribuicao", "&Exclui", TextToShortCut("Ctrl+Del"),
          [this](TObject* s) { BExcluirDistribuicaoClick(s); });
  grdDistribuicao->SetPopupMenu(menu);

  data::TMemoryTable& t = *RxMDistribuicaoCusto;
  t.FieldByName("CodigoContaContabil")->OnValidate = [this](data::TField& f) {
    RxMDistribuicaoCustoCodigoContaContabilValidate(f);
  };
  t.FieldByName("CodigoObjetoCusto")->OnValidate = [this](data::TField& f) {
    RxMDistribuicaoCustoCodigoObjetoCustoValidate(f);
  };
  t.FieldByName("CodigoContaContabil")->OnChange = [this](data::TField& f) {
    RxMDistribuicaoCustoCodigoContaContabilChange(f);
  };
  t.FieldByName("CodigoObjetoCusto")->OnChange = [this](data::TField& f) {
    RxMDistribuicaoCustoCodigoObjetoCustoChange(f);
  };
  t.BeforePost = [this](data::TDataSet& d) { RxMDistribuicaoCustoBeforePost(d); };
  t.AfterOpen = [this](data::TDataSet& d) { RxMDistribuicaoCustoAfterOpen(d); };
  t.OnFilterRecord = [this](data::TDataSet& d, bool& a) { RxMDistribuicaoCustoFilterRecord(d, a); };
  RxMDistribuicaoCustoAux->OnFilterRecord = [this](data::TDataSet& d, bool& a) {
    RxMDistribuicaoCustoAuxFilterRecord(d, a);
  };
  // Both tables were opened when they were built.
  RxMDistribuicaoCustoAfterOpen(t);
  RxMDistribuicaoCustoAux->FieldByName("Valor")->SetDisplayFormat(
      importacaoxml::kFormatoValorDistribuicao);
}

// ------------------------------------------------------------------------ rows by hand

void TJanela::BIncluirDistribuicaoClick(TObject*) {
  data::TMemoryTable& t = *RxMDistribuicaoCusto;
  const data::TMemoryTable& item = *RxMemoryData;
  auto campo = [&item](const char* nome) {
    return item.IsEmpty() ? rtl::Variant() : item.FieldByName(nome)->Value();
  };
  t.Append();
  t.FieldByName("Valor")->SetAsFloat(0);
  t.FieldByName("id_item")->SetValue(campo("id_item"));
  t.FieldByName("ProdutoPara")->SetValue(campo("ProdutoPara"));
  t.FieldByName("CodigoAlmoxarifado")->SetValue(campo("CodigoAlmoxarifado"));
  t.Post();
  if (grdDistribuicao->CanFocus()) grdDistribuicao->SetFocus();
  ColunaDistribuicaoFocada_ = viewDistribuicao->GetColumnByFieldName("CodigoContaContabil");
}

void TJanela::BExcluirDistribuicaoClick(TObject*) {
  data::TMemoryTable& t = *RxMDistribuicaoCusto;
  if (t.IsEmpty()) return;
  t.Delete();
}

// -------------------------------------------------------------- account and cost object

namespace {

// What the account and cost-object lists read of the window.
importacaoxml::ContextoPesquisa ContextoDistribuicao(const TJanela& w) {
  importacaoxml::ContextoPesquisa c;
  c.CodigoEmpresa = w.CodigoEmpresa;
  c.CNPJEmitente = w.CNPJEmitente;
  c.TipoDocumentoXML = TipoDocumentoXML;
  c.codigo_fornecedor = w.codigo_fornecedor;
  const data::TMemoryTable& item = *w.RxMemoryData;
  c.ProdutoPara = item.IsEmpty() ? std::string() : Txt(item.FieldByName("ProdutoPara")->Value());
  const data::TMemoryTable& d = *w.RxMDistribuicaoCusto;
  c.CodigoContaContabil = d.IsEmpty() ? 0 : Num(d.FieldByName("CodigoContaContabil")->Value());
  return c;
}

// A chosen code into the current row; a cancelled list changes nothing. The list is a cell's
// button: with no row there is no cell to offer it.
void Escolhe(TJanela& w, int kind, const char* campo) {
  data::TMemoryTable& t = *w.RxMDistribuicaoCusto;
  if (t.IsEmpty()) return;
  const std::string valor = importacaoxml::retornaPesquisa(kind, ContextoDistribuicao(w));
  if (valor.empty()) return;
  if (!Editando(t)) t.Edit();
  t.FieldByName(campo)->SetAsString(valor);
}

}  // namespace

void TJanela::cxGrid5DBCodigoContaContabilPropertiesButtonClick(TObject*) {
  Escolhe(*this, importacaoxml::psContaContabil, "CodigoContaContabil");
}

void TJanela::cxGrid5DBCodObjetoCustoPropertiesButtonClick(TObject*) {
  Escolhe(*this, importacaoxml::psObjetoCusto, "CodigoObjetoCusto");
}

namespace {

bool Vazio(const data::TField& f) {
  return f.IsNull() || rtl::Trim(f.AsString()).empty();
}

}  // namespace

// The older window tells a refusal (the codes with the note's number) and stops silently.
void TJanela::RecusaDistribuicao(const std::string& texto) {
  if (Geracao() != importacaoxml::TGeracao::Segunda) throw rtl::Exception(texto);
  if (texto == importacaoxml::kInformarValor) {
    if (ImportacaoAutomatica) throw rtl::Exception(texto);
    vcl::MessageDlg(texto, vcl::mtError, {vcl::mbOK});
  } else {
    Avisa(nNF + " - " + texto, "Distribuição de Custo");
  }
  rtl::Abort();
}

// A code that names nothing is refused before it reaches the row, so the row keeps the code
// its description belongs to and the booking never writes an unknown one.
void TJanela::RxMDistribuicaoCustoCodigoContaContabilValidate(data::TField& Sender) {
  if (!Vazio(Sender) && !importacaoxml::DescricaoContaContabil(Sender.AsFloat(), CodigoEmpresa))
    RecusaDistribuicao(importacaoxml::kContaNaoExiste);
}

void TJanela::RxMDistribuicaoCustoCodigoObjetoCustoValidate(data::TField& Sender) {
  if (!Vazio(Sender) && !importacaoxml::DescricaoObjetoCusto(Sender.AsString()))
    RecusaDistribuicao(importacaoxml::kObjetoNaoExiste);
}

void TJanela::RxMDistribuicaoCustoCodigoContaContabilChange(data::TField& Sender) {
  if (Vazio(Sender)) return;
  const std::optional<std::string> descricao =
      importacaoxml::DescricaoContaContabil(Sender.AsFloat(), CodigoEmpresa);
  if (!descricao) RecusaDistribuicao(importacaoxml::kContaNaoExiste);
  data::TMemoryTable& t = *RxMDistribuicaoCusto;
  if (!Editando(t)) t.Edit();
  t.FieldByName("ContaContabil")->SetAsString(*descricao);
}

void TJanela::RxMDistribuicaoCustoCodigoObjetoCustoChange(data::TField& Sender) {
  if (Vazio(Sender)) return;
  const std::optional<std::string> descricao = importacaoxml::DescricaoObjetoCusto(Sender.AsString());
  if (!descricao) RecusaDistribuicao(importacaoxml::kObjetoNaoExiste);
  data::TMemoryTable& t = *RxMDistribuicaoCusto;
  if (!Editando(t)) t.Edit();
  t.FieldByName("ObjetoCusto")->SetAsString(*descricao);
}

// ------------------------------------------------------------------------------- rules

void TJanela::RxMDistribuicaoCustoBeforePost(data::TDataSet& DataSet) {
  // A row without account may stay at 0, so that a row just added posts.
  if (Num(DataSet.FieldByName("Valor")->Value()) == 0 &&
      Num(DataSet.FieldByName("CodigoContaContabil")->Value()) > 0)
    RecusaDistribuicao(importacaoxml::kInformarValor);
}

void TJanela::RxMDistribuicaoCustoAfterOpen(data::TDataSet& DataSet) {
  DataSet.FieldByName("Valor")->SetDisplayFormat(importacaoxml::kFormatoValorDistribuicao);
}

void TJanela::RxMDistribuicaoCustoFilterRecord(data::TDataSet& DataSet, bool& Accept) {
  const std::string atual =
      RxMemoryData->IsEmpty() ? std::string() : Txt(RxMemoryData->FieldByName("ProdutoPara")->Value());
  Accept = ComoInteiro(Txt(DataSet.FieldByName("ProdutoPara")->Value())) == ComoInteiro(atual);
}

void TJanela::RxMDistribuicaoCustoAuxFilterRecord(data::TDataSet& DataSet, bool& Accept) {
  Accept = ComoInteiro(Txt(DataSet.FieldByName("ProdutoPara")->Value())) ==
           static_cast<long long>(CodigoProdutoAux);
}
