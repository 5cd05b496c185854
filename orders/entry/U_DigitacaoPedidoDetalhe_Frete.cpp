// The freight modality and the charging of freight to the client, the category's stock flags,
// the clerk's sales team, the item roundings, the commission tab and the header's layout.
#include "frame/routines/Consulta.h"
#include "frame/DataModuleLibrary.h"
#include "frame/routines/Rotinas.h"
#include "frame/routines/U_ZELTA.h"
#include "orders/entry/CabecalhoPedido.h"
#include "orders/entry/U_DigitacaoPedido.h"
#include "orders/entry/U_DigitacaoPedidoDetalhe.h"
#include "platform/rtl/Rounding.h"
#include "platform/rtl/SysUtils.h"

using namespace vcl;
using cabecalho::Define;
using cabecalho::Num;
using cabecalho::Txt;
using cabecalho::Valor;

void TF_DigitacaoPedidoDetalhe::Q_CategoriaAfterOpen(data::TDataSet& categoria) {
  const bool tem = categoria.Active() && !categoria.IsEmpty();
  vExigeInfQtdeAuxiliar = tem && lista_->vCalculoFaturamento == "METODO_M"
                              ? static_cast<int>(Num(&categoria, "INFORMAR_QTDE_AUX_MOV_ESTOQUE"))
                              : 0;
  vValidarCotaEstoqueComercial = tem && Num(&categoria, "UTILIZA_COTA_ESTOQUE") == 1;
}

void TF_DigitacaoPedidoDetalhe::buscaEquipeVendaUsuario(std::string& equipe, double representante) {
  equipe.clear();
  data::TQuery q(&Database1());
  q.SetSQLText(
      "SELECT DISTINCT EV.CODIGO_EQUIPE_VENDA FROM ZELTA_VEN.EQUIPE_VENDA EV"
      " JOIN ZELTA_VEN.EQUIPE_VENDA_MEMBRO M ON M.ID_EQUIPE_VENDA = EV.ID_EQUIPE_VENDA"
      " JOIN ZELTA_VEN.EQUIPE_VENDA_USUARIO U ON U.ID_EQUIPE_VENDA = EV.ID_EQUIPE_VENDA"
      " WHERE (:R = 0 OR M.CODIGO_REPRESENTANTE = :R) AND U.USERNAME = TRIM(USER)");
  q.ParamByName("R")->SetAsFloat(representante);
  q.Open();
  int n = 0;
  std::string codigo;
  for (; !q.Eof(); q.Next()) {
    ++n;
    codigo = q.Fields()[0]->AsString();
  }
  if (n == 1) equipe = codigo;
}

double TF_DigitacaoPedidoDetalhe::arredondaValor(int casas, double valor) {
  return Arredonda(casas, valor);
}

double TF_DigitacaoPedidoDetalhe::truncaValor(int casas, double valor) {
  return rtl::TruncDecimal(valor, casas);
}

void TF_DigitacaoPedidoDetalhe::Q_ItemComissaoAfterOpen() {
  for (const char* c : {"VALOR_BASE", "ALIQUOTA_COMISSAO", "VALOR_COMISSAO"})
    if (data::TField* f = Q_ItemComissao->FindField(c)) f->SetDisplayFormat("###,###0.00");
}

void TF_DigitacaoPedidoDetalhe::ajustaAlturaPaineis() {
  // The right column holds the reserved number, the return note and the registry group; the
  // left one the parties, the four header lines and the section.
  int direita = 130;
  for (TControl* c : {static_cast<TControl*>(pnlNumeroReservado),
                      static_cast<TControl*>(pnlNotaDevolucao), static_cast<TControl*>(gbSefaz)})
    if (c->Visible()) direita = std::max(direita, c->Top() + c->Height());
  if (gbSefaz->Visible()) direita = std::max(direita, 170);
  int esquerda = DBEdit11->Top() + DBEdit11->Height();
  if (Panel_Secao->Visible()) esquerda = Panel_Secao->Top() + Panel_Secao->Height();
  pnlNotaDevolucao->Parent()->SetHeight(std::max(esquerda, direita) + 6);
  Application->ProcessMessages();
}

void TF_DigitacaoPedidoDetalhe::buscaModalidadeFretePadrao() {
  data::TDataSet* d = MainTable;
  Q_ModalidadePadrao->Close();
  Q_ModalidadePadrao->ParamByName("CODIGO_EMPRESA")->SetValue(Valor(d, "CODIGO_EMPRESA"));
  Q_ModalidadePadrao->ParamByName("CODIGO_CLIENTE")->SetValue(Valor(d, "CODIGO_CLIENTE"));
  Q_ModalidadePadrao->Open();
  dblkModalidadeFrete->RefreshList();
  if (Q_ModalidadePadrao->IsEmpty()) return;
  Q_ModalidadePadrao->First();
  if (d && d->State() == data::dsInsert) {
    Define(d, "CODIGO_MODALIDADE_FRETE",
           Q_ModalidadePadrao->FieldByName("CODIGO_MODALIDADE_FRETE")->Value());
    dblkModalidadeFreteCloseUp();
  }
  if (!chkCobrarFrete->Enabled() && chkCobrarFrete->ReadOnly()) return;
  // The box writes the order: an order already typed keeps what it was saved with.
  if (d && d->State() == data::dsInsert)
    Define(d, "COBRAR_FRETE_VENDA",
           rtl::Variant(Num(Q_ModalidadePadrao, "COBRAR_FRETE_VENDA") == 1 ? 1.0 : 0.0));
  cxDBCheckBox1PropertiesChange();
}

void TF_DigitacaoPedidoDetalhe::dblkModalidadeFreteCloseUp() {
  data::TDataSet* d = MainTable;
  const double modalidade = Num(d, "CODIGO_MODALIDADE_FRETE");
  if (modalidade != 0 && modalidade != 3) {
    if (d && d->Editing() && Num(d, "COBRAR_FRETE_VENDA") != 0)
      Define(d, "COBRAR_FRETE_VENDA", rtl::Variant(0.0));
    chkCobrarFrete->SetEnabled(false);
    cxDBCheckBox1PropertiesChange();
    return;
  }
  if (Num(d, "FECHADO") == 0) chkCobrarFrete->SetEnabled(true);
  cxDBCheckBox1PropertiesChange();
}

void TF_DigitacaoPedidoDetalhe::cxDBCheckBox1PropertiesChange() {
  data::TDataSet* d = MainTable;
  if (Num(d, "COBRAR_FRETE_VENDA") != 1) {
    DBEditValorFrete->SetReadOnly(true);
    DBEditValorFrete->SetColor(clBtnFace);
    if (d && d->Editing() && Num(d, "VALOR_FRETE") > 0) Define(d, "VALOR_FRETE", rtl::Variant(0.0));
    return;
  }
  if (Num(d, "FECHADO") == 0) {
    DBEditValorFrete->SetReadOnly(false);
    DBEditValorFrete->SetColor(clWindow);
  }
}
