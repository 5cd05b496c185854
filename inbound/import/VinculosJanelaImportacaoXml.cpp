// The purchase orders, return bulletins and cattle orders the imported note is linked to, and
// how the documents a CT-e refers to are drawn. What the lists offer and read is in
// VinculosImportacaoXml.cpp; here the buttons fill the window's link tables from them.
#include <algorithm>
#include <vector>

#include "frame/forms/ControlesJanela.h"
#include "frame/DataModuleLibrary.h"
#include "frame/search/U_PesquisaGlobal.h"
#include "frame/search/U_PesquisaGlobal5.h"
#include "inbound/import/CamposImportacaoXml.h"
#include "inbound/import/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"
#include "inbound/import/VinculosImportacaoXml.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Dialogs.h"

using namespace vcl;
using TJanela = TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo;
using importacaoxml::Txt;

namespace {

constexpr const char* kConfirmaExclusao = "Confirma exclusão do registro selecionado?";
constexpr const char* kDocRefNaoEncontrado = "Documento Referenciado não encontrado";
constexpr const char* kDocRefNaoFechado =
    "Documento referenciado não encontrado em Notas Entrada ou a Nota de Entrada não está "
    "fechada";

std::vector<std::string> LinhasMemo(const TMemo& memo) {
  std::vector<std::string> r;
  TStrings* linhas = memo.Lines();
  for (int i = 0; i < linhas->Count(); ++i) r.push_back((*linhas)[i]);
  return r;
}

// Removes the current row of a link table once the clerk confirms it.
void ExcluiVinculo(data::TMemoryTable& t) {
  if (t.IsEmpty()) return;
  if (MessageDlg(kConfirmaExclusao, mtConfirmation, {mbYes, mbNo}) != mrYes) return;
  t.Delete();
}

}  // namespace

void TJanela::LigaVinculos() {
  for (TSpeedButton* b : {b_add_ordem, btnAdicionaBO}) b->SetHint("Adiciona registro ");
  for (TSpeedButton* b : {b_exclui_ordem, btnExcluiBO}) b->SetHint("Exclui registro ");
  b_add_ordem->OnClick = [this](TObject* s) { b_add_ordemClick(s); };
  b_exclui_ordem->OnClick = [this](TObject* s) { b_exclui_ordemClick(s); };
  btnAdicionaBO->OnClick = [this](TObject* s) { btnAdicionaBOClick(s); };
  btnExcluiBO->OnClick = [this](TObject* s) { btnExcluiBOClick(s); };
  btnAdicionaOcAnimais->OnClick = [this](TObject* s) { btnAdicionaOcAnimaisClick(s); };
  btnExcluiOcAnimais->OnClick = [this](TObject* s) { btnExcluiOcAnimaisClick(s); };
  // Adding or removing from the order grid's menu acts on the orders, never on the payables.
  PopupOrdemCompra = new TPopupMenu(this);
  PopupOrdemCompra->SetName("PopupOrdemCompra");
  NewItem(this, PopupOrdemCompra->Items(), "AdicionaOrdemCompra1", "&Adiciona", 0,
          [this](TObject* s) { b_add_ordemClick(s); });
  NewItem(this, PopupOrdemCompra->Items(), "ExcluiOrdemCompra1", "&Exclui", 0,
          [this](TObject* s) { b_exclui_ordemClick(s); });
  grdOrdemCompra->SetPopupMenu(PopupOrdemCompra);

  // The memo follows the order grid; the grid's cursor stays where the clerk left it.
  auto memo = [this](data::TDataSet& d) {
    const int atual = d.RecNo();
    atualizaMemoOrdemCompra();
    if (!d.IsEmpty()) d.SetRecNo(std::clamp(atual, 1, d.RecordCount()));
  };
  RxMemoryOrdemCompra->AfterPost = memo;
  RxMemoryOrdemCompra->AfterDelete = memo;

  TcxGridDBColumn* recepcao = controles::Coluna(viewBO, "DESC_RECEPCAO_FISICA", "", 40);
  recepcao->SetVisible(false);
  // The payment term's 40 characters and the cattle order's total show whole.
  gbOrdemCompra->SetWidth(620);
  viewOrdemCompra->GetColumnByFieldName("PRAZO_PAGAMENTO")->Width = 310;
  viewOcAnimais->GetColumnByFieldName("PECUARISTA")->Width = 180;
  viewOcAnimais->GetColumnByFieldName("PROPRIEDADE")->Width = 130;
  viewOcAnimais->GetColumnByFieldName("ID_ORDEM_COMPRA_GADO")->Caption = "Número";
  RxMemoryOcAnimais->FieldByName("VALOR_TOTAL")->SetDisplayFormat(" ,0.00;-,0.00");
  for (TcxGridDBTableView* v : {viewOrdemCompra, viewBO, viewOcAnimais}) v->Editing = false;

  lbDocRefNaoEncontrado = controles::Rotulo(this, pnlDocRefNaoEncontrado, "lbDocRefNaoEncontrado",
                                            kDocRefNaoFechado, 8, 2, 450);
  // The longer text takes two lines.
  lbDocRefNaoEncontrado->SetWordWrap(true);
  lbDocRefNaoEncontrado->SetHeight(34);
  pnlDocRefNaoEncontrado->SetHeight(38);
  pnlDocRefNaoEncontrado->SetCaption("");
  cxGridDBTableView1->OnCustomDrawCell = [this](TcxGridDBTableView* v, TcxGridDBColumn* c, bool sel,
                                                TCellStyle& st) {
    cxGridDBTableView1CustomDrawCell(v, c, sel, st);
  };
}

// ------------------------------------------------------------------ purchase orders

rtl::Variant TJanela::EscolheOrdemCompra() {
  const importacaoxml::PesquisaOrdemCompra p = importacaoxml::MontaPesquisaOrdemCompra(
      CNPJEmitente, edt_Data->Empty() ? rtl::TDateTime(0) : edt_Data->Date(), CodigoEmpresa);
  if (!F_PesquisaGlobal) Application->CreateForm(F_PesquisaGlobal);
  F_PesquisaGlobal->SetWidth(750);
  data::TQuery& q = *F_PesquisaGlobal->Query;
  q.Close();
  q.SetDatabase(&Database1());
  q.SetSQLText(p.sql);
  q.ParamByName("fornecedor")->SetAsString(p.fornecedor);
  data::TParam* data = q.ParamByName("data_emissao");
  data->SetDataType(data::ftDateTime);
  if (edt_Data->Empty())
    data->Clear();
  else
    data->SetAsDateTime(p.dataEmissao);
  q.ParamByName("codigo_empresa")->SetAsFloat(p.codigoEmpresa);
  F_PesquisaGlobal->ResultField = 2;
  F_PesquisaGlobal->WordSearch = false;
  return F_PesquisaGlobal->Open();
}

void TJanela::b_add_ordemClick(TObject*) {
  const rtl::Variant escolhida = EscolheOrdemCompra();
  if (escolhida.IsNull()) return;
  if (const auto o = importacaoxml::LeOrdemCompra(Txt(escolhida))) {
    data::TMemoryTable& t = *RxMemoryOrdemCompra;
    t.Append();
    t.FieldByName("NUMERO_ORDEM_COMPRA")->SetAsString(o->numero);
    t.FieldByName("ANO_ORDEM_COMPRA")->SetAsFloat(o->ano);
    t.FieldByName("CODIGO_EMPENHO")->SetValue(o->empenho);
    t.FieldByName("PRAZO_PAGAMENTO")->SetAsString(o->prazoPagamento);
    t.Post();
  }
  // The product checks read whether the orders linked now are direct ones.
  verificaOrdemCompraDireta();
  revalidaProdutos();
}

void TJanela::b_exclui_ordemClick(TObject*) {
  ExcluiVinculo(*RxMemoryOrdemCompra);
  verificaOrdemCompraDireta();
}

void TJanela::unificaOrdensCompra() {
  data::TMemoryTable& t = *RxMemoryOrdemCompra;
  if (t.IsEmpty()) return;
  t.First();
  std::vector<std::string> numeros;
  for (; !t.Eof(); t.Next()) numeros.push_back(Txt(t.FieldByName("NUMERO_ORDEM_COMPRA")->Value()));
  t.First();
  const std::vector<std::string> linhas =
      importacaoxml::unificaOrdensCompra(LinhasMemo(*Memo_OrdemCompra), numeros);
  Memo_OrdemCompra->Clear();
  for (const std::string& l : linhas) Memo_OrdemCompra->Lines()->Add(l);
  verificaOrdemCompraDireta();
  revalidaProdutos();
}

void TJanela::verificaOrdemCompraDireta() {
  ordemCompraDireta = importacaoxml::verificaOrdemCompraDireta(LinhasMemo(*Memo_OrdemCompra));
}

// ----------------------------------------------------------------- return bulletins

void TJanela::btnAdicionaBOClick(TObject*) {
  const auto cliente = importacaoxml::ClienteDaEntidade(IdEntidade);
  if (!cliente) {
    ClienteBOCodigo = 0;
    ClienteBOCnpj.clear();
    MessageDlg("Cliente não encontrado! ", mtWarning, {mbOK});
    rtl::Abort();
  }
  ClienteBOCodigo = cliente->codigo;
  ClienteBOCnpj = cliente->cnpj;
  const importacaoxml::ListaBoletins l =
      importacaoxml::MontaPesquisaBoletins(CodigoEmpresa, *cliente);
  if (!F_PesquisaGlobal5) Application->CreateForm(F_PesquisaGlobal5);
  const rtl::Variant escolhido =
      F_PesquisaGlobal5->Open(l.sql, l.parametros, 1, 1, 1, pgWordSearch, "");
  if (escolhido.IsNull()) return;
  const auto b = importacaoxml::LeBoletim(escolhido.AsFloat());
  if (!b) {
    MessageDlg(
        "Não foram encontrados itens para este B.O. selecionado ! Favor verificar este B.O. ",
        mtWarning, {mbOK});
    rtl::Abort();
  }
  data::TMemoryTable& t = *RxMemoryBO;
  t.Append();
  t.FieldByName("ID_BOLETIM_OCORRENCIA_DEV")->SetAsFloat(b->id);
  t.FieldByName("DATA")->SetValue(b->data);
  t.FieldByName("SEQUENCIAL_PEDIDO")->SetValue(b->pedido);
  t.FieldByName("DESC_RECEPCAO_FISICA")->SetAsString(b->recepcaoFisica);
  t.FieldByName("NF")->SetValue(b->notaSaida);
  t.FieldByName("TIPO_DEVOLUCAO")->SetAsString(b->tipoDevolucao);
  t.Post();
}

void TJanela::btnExcluiBOClick(TObject*) {
  ExcluiVinculo(*RxMemoryBO);
}

// ------------------------------------------------------------------ cattle orders

void TJanela::btnAdicionaOcAnimaisClick(TObject*) {
  if (grdOcAnimais->CanFocus()) grdOcAnimais->SetFocus();
  if (!F_PesquisaGlobal5) Application->CreateForm(F_PesquisaGlobal5);
  const rtl::Variant escolhida =
      F_PesquisaGlobal5->Open(importacaoxml::SqlPesquisaOrdensGado(), 1, 4, 1, pgWordSearch, "");
  if (escolhida.IsNull()) return;
  const auto o = importacaoxml::LeOrdemGado(escolhida.AsFloat());
  if (!o) return;
  data::TMemoryTable& t = *RxMemoryOcAnimais;
  t.Append();
  t.FieldByName("ID_ORDEM_COMPRA_GADO")->SetAsFloat(o->id);
  t.FieldByName("PECUARISTA")->SetAsString(o->pecuarista);
  t.FieldByName("PROPRIEDADE")->SetAsString(o->propriedade);
  t.FieldByName("VALOR_TOTAL")->SetValue(o->valorTotal);
  t.Post();
}

void TJanela::btnExcluiOcAnimaisClick(TObject*) {
  ExcluiVinculo(*RxMemoryOcAnimais);
}

// ------------------------------------------------------------------ referenced documents

void TJanela::cxGridDBTableView1CustomDrawCell(TcxGridDBTableView*, TcxGridDBColumn*, bool,
                                               TCellStyle& Style) {
  if (TipoDocumentoXML != "CTe") return;
  data::TMemoryTable& d = *RxMemoryDocRelacionados;
  const std::string tipo = Txt(d.FieldByName("tipo_doc")->Value());
  const std::string situacao = Txt(d.FieldByName("situacao")->Value());
  if (!d.FieldByName("NotaNaoEncontrada")->IsNull() &&
      d.FieldByName("NotaNaoEncontrada")->AsInteger() == 1) {
    Style.FontColor = clRed;
    pnlDocRefNaoEncontrado->SetVisible(true);
    lbDocRefNaoEncontrado->SetCaption(tipo == "Não Encon." ? kDocRefNaoEncontrado
                                                           : kDocRefNaoFechado);
  } else if (tipo.starts_with("E") && situacao != "F") {
    Style.FontColor = clRed;
    pnlDocRefNaoEncontrado->SetVisible(true);
    lbDocRefNaoEncontrado->SetCaption(kDocRefNaoFechado);
  } else if (tipo.starts_with("S") && situacao != "I") {
    Style.FontColor = clBlue;
    pnlDocRefNaoEncontradoSaida->SetVisible(true);
  }
}

// ------------------------------------------------------------------ the bookings' services

void TJanela::gravaArquivoXML(double nota) {
  importacaoxml::gravaArquivoXML(nota, XMLDocument1.SaveToXML());
}
