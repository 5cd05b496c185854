#include "orders/items/U_DigitacaoPedidoDetalheProdutoExportacao.h"

#include "frame/DataModuleLibrary.h"
#include "frame/routines/Mensagens.h"
#include "frame/routines/U_ZELTA.h"
#include "orders/entry/CabecalhoPedido.h"
#include "orders/items/ReservasItem.h"
#include "platform/rtl/SysUtils.h"

using namespace vcl;

namespace {

TDBEdit* Campo(TForm* f, const std::string& nome, data::TDataSource* fonte,
               const std::string& campo, const std::string& rotulo, int y, int largura,
               bool somenteLeitura = false) {
  auto* l = new TLabel(f);
  l->SetName("lbl" + nome);
  l->SetParent(f);
  l->SetCaption(rotulo);
  l->SetBounds(16, y + 4, 170, 18);
  auto* e = new TDBEdit(f);
  e->SetName(nome);
  e->SetParent(f);
  e->SetDataSource(fonte);
  e->SetDataField(campo);
  e->SetBounds(190, y, largura, 24);
  if (somenteLeitura) {
    e->SetReadOnly(true);
    e->SetTabStop(false);
    e->SetColor(clBtnFace);
  }
  return e;
}

}  // namespace

TF_DigitacaoPedidoDetalheProdutoExportacao::TF_DigitacaoPedidoDetalheProdutoExportacao(
    TComponent* AOwner)
    : TF_DetailGrid5(AOwner) {
  SetName("F_DigitacaoPedidoDetalheProdutoExportacao");
  SetCaption("Detalhe Itens Exportação");
  SetClientWidth(560);
  SetClientHeight(290);
  DS_ItemPedidoExportacao = Own<data::TDataSource>(this, "DS_ItemPedidoExportacao", "TDataSource");
  auto* fonte = DS_ItemPedidoExportacao;
  DBEditRE = Campo(this, "DBEditRE", fonte, "NUMERO_RE", "Número R.E.", 56, 200);
  DBEditnota =
      Campo(this, "DBEditnota", fonte, "SEQUENCIAL_NOTA_ENTRADA", "Chave Nota de Entrada", 88, 120);
  btnNE = new TSpeedButton(this);
  btnNE->SetName("btnNE");
  btnNE->SetParent(this);
  btnNE->SetCaption("...");
  btnNE->SetHint("Pesquisa Nota de Entrada (F3)");
  btnNE->SetBounds(314, 88, 26, 24);
  btnNE->OnClick = [this](TObject* s) { btnNEClick(s); };
  DBEditnota->OnExit = [this](TObject* s) { DBEditnotaExit(s); };
  DBEditnota->OnKeyDown = [this](TObject* s, std::uint16_t& k, TShiftState sh) {
    DBEditnotaKeyDown(s, k, sh);
  };
  DBEditNotaEntrada =
      Campo(this, "DBEditNotaEntrada", fonte, "NOTA_ENTRADA", "Nota de Entrada", 120, 120, true);
  DBEditSerie = Campo(this, "DBEditSerie", fonte, "SERIE", "Série", 152, 60, true);
  DBEditDataEntrada =
      Campo(this, "DBEditDataEntrada", fonte, "DATA_ENTRADA", "Data de Entrada", 184, 120, true);
  DBEditFornecedor =
      Campo(this, "DBEditFornecedor", fonte, "FORNECEDOR", "Fornecedor", 216, 350, true);
  DBEditQuantidade = Campo(this, "DBEditQuantidade", fonte, "QUANTIDADE_EXPORTADA",
                           "Quantidade Exportada", 248, 120);
  FirstTabField = DBEditRE;
}

void TF_DigitacaoPedidoDetalheProdutoExportacao::btnNEClick(TObject*) {
  data::TDataSet* d = DS_ItemPedidoExportacao->DataSet();
  if (!d) return;
  if (DBEditnota->CanFocus()) DBEditnota->SetFocus();
  data::TParams parametros;
  parametros.CreateParam(data::ftFloat, "MATERIAL")->SetValue(d->FieldByName("CODIGO_MATERIAL")->Value());
  parametros.CreateParam(data::ftFloat, "ITEM")
      ->SetValue(d->FieldByName("SEQUENCIAL_ITEM_PEDIDO")->Value());
  const std::string sql =
      "SELECT SEQUENCIAL_NOTA_ENTRADA \"Código\", DATA_ENTRADA \"Data Entrada\","
      " ESPECIE \"Espécie\", SERIE \"Série\", DOCUMENTO \"Documento\","
      " FORNECEDOR \"Fornecedor\", QUANTIDADE_COMPRA \"Quantidade Compra\","
      " UNIDADE_MEDIDA \"Unidade Medida\", SALDO \"Saldo\" FROM (\n" +
      SqlNotasEntradaExportacao() + ") X";
  if (!cabecalho::Escolhe(d, "SEQUENCIAL_NOTA_ENTRADA",
                         cabecalho::Pesquisa(sql, parametros, 1, 1, 1, pgSingle)))
    return;
  DBEditnotaExit(DBEditnota);
}

void TF_DigitacaoPedidoDetalheProdutoExportacao::DBEditnotaKeyDown(TObject*, std::uint16_t& Key,
                                                                   TShiftState) {
  if (Key == VK_F3) btnNEClick(btnNE);
}

void TF_DigitacaoPedidoDetalheProdutoExportacao::DBEditnotaExit(TObject*) {
  data::TDataSet* d = DS_ItemPedidoExportacao->DataSet();
  if (!d || !d->Editing()) return;
  const rtl::Variant nota = d->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value();
  if (nota.IsNull()) return;
  if (!NotaEntradaExportacao(nota)) {
    MostraEPara({tmAviso, "",
                 "Atenção, nota não encontrada no sistema ou já foi exportado todo o saldo deste "
                 "item! Por favor verifique!"});
  }
  data::TQuery q(&Database1());
  q.SetSQLText(
      "SELECT N.NOTA_ENTRADA, N.DATA_ENTRADA, N.SERIE,"
      " N.CODIGO_FORNECEDOR || '-' || F.RAZAO_SOCIAL FORNECEDOR\n"
      "  FROM ZELTA_MAT.NOTA_ENTRADA N\n"
      "  LEFT JOIN ZELTA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = N.CODIGO_FORNECEDOR\n"
      " WHERE N.SEQUENCIAL_NOTA_ENTRADA = :NOTA");
  q.ParamByName("NOTA")->SetValue(nota);
  q.Open();
  for (const char* c : {"NOTA_ENTRADA", "DATA_ENTRADA", "SERIE", "FORNECEDOR"})
    d->FieldByName(c)->SetValue(q.FieldByName(c)->Value());
}

void PreparaItemPedidoExportacao(data::TQuery& q, data::TUpdateSQL& u,
                                 TF_DigitacaoPedidoDetalheProdutoExportacao& dialogo,
                                 std::function<rtl::Variant()> item,
                                 std::function<rtl::Variant()> material) {
  q.SetSQLText(SqlItemPedidoExportacao());
  LigaAtualizacaoExportacao(q, u);
  q.AfterInsert = [item, material](data::TDataSet& ds) {
    ds.FieldByName("ID_ITEM_PEDIDO_EXPORTACAO")
        ->SetAsInteger(ProximoSequencial("ZELTA_Ven.sq_item_pedido_exportacao"));
    ds.FieldByName("SEQUENCIAL_ITEM_PEDIDO")->SetValue(item());
    ds.FieldByName("CODIGO_MATERIAL")->SetValue(material());
  };
  TF_DigitacaoPedidoDetalheProdutoExportacao* dlg = &dialogo;
  q.BeforePost = [dlg](data::TDataSet& ds) {
    data::TField* re = ds.FieldByName("NUMERO_RE");
    if (re->IsNull() || rtl::Trim(re->AsString()).empty()) {
      MostraMensagemEmDialogo({tmErro, "",
                               "Atenção! É obrigatório informar o Número Registro de Exportação "
                               "(R.E.)! Por favor verifique!"});
      if (dlg->DBEditRE->CanFocus()) dlg->DBEditRE->SetFocus();
      rtl::Abort();
    }
    data::TField* qt = ds.FieldByName("QUANTIDADE_EXPORTADA");
    if (qt->IsNull() || qt->AsFloat() <= 0) {
      MostraMensagemEmDialogo(
          {tmErro, "", "Atenção! A quantidade exportada deve ser maior que zero! Por favor verifique!"});
      if (dlg->DBEditQuantidade->CanFocus()) dlg->DBEditQuantidade->SetFocus();
      rtl::Abort();
    }
  };
  dialogo.DS_ItemPedidoExportacao->SetDataSet(&q);
}
