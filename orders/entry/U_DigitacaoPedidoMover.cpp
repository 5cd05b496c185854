#include "orders/entry/U_DigitacaoPedidoMover.h"

#include "frame/forms/C_Global_Form.h"
#include "frame/routines/Consulta.h"
#include "frame/forms/ControlesJanela.h"
#include "frame/DataModuleLibrary.h"
#include "frame/routines/U_ZELTA.h"
#include "orders/entry/U_DigitacaoPedido.h"
#include "platform/data/DB.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Dialogs.h"

using namespace vcl;

namespace {

constexpr const char* kSqlEmpresa =
    "SELECT E.CODIGO_EMPRESA,\n"
    "  '(' || LPAD(TO_CHAR(E.CODIGO_EMPRESA), 2, '0') || ') ' || E.RAZAO_SOCIAL RAZAO_SOCIAL\n"
    " FROM ZELTA_FIS.EMPRESA E\n"
    " WHERE E.CODIGO_EMPRESA IN (SELECT CODIGO_EMPRESA FROM ZELTA.EMPRESAS_PERMITIDAS)\n"
    "   AND E.CODIGO_EMPRESA <> :CODIGO_EMPRESA\n"
    " ORDER BY 2";

std::string Texto(data::TDataSet& d, const char* campo) {
  data::TField* f = d.FindField(campo);
  return !f || f->IsNull() ? std::string() : f->AsString();
}

}  // namespace

TF_DigitacaoPedidoMover::TF_DigitacaoPedidoMover(TComponent* AOwner) : TF_Single_Form5(AOwner) {
  SetName("F_DigitacaoPedidoMover");
  SetCaption("Mover Pedido");
  SetBorderStyle(bsDialog);
  SetClientWidth(520);
  SetClientHeight(300);
  lista_ = dynamic_cast<TF_DigitacaoPedido*>(AOwner);
  separador_ = NovoSeparadorFerramenta(this, ToolBar1, "ToolButton1");
  B_Confirmar = NovoBotaoFerramenta(this, ToolBar1, "B_Confirmar", "&Confirmar",
                                    "Confirmar a movimentação do pedido");
  B_Confirmar->OnClick = [this](TObject* s) { B_ConfirmarClick(s); };

  gbOrigem = new TGroupBox(this);
  gbOrigem->SetName("gbOrigem");
  gbOrigem->SetParent(this);
  gbOrigem->SetCaption("Pedido Origem");
  gbOrigem->SetBounds(10, 50, 500, 176);
  const char* rotulos[] = {"Empresa", "Pedido", "Agente", "Cliente", "Categoria", "Total Pedido"};
  TLabel** valores[] = {&txtEmpresa, &txtPedido,    &txtAgente,
                        &txtCliente, &txtCategoria, &txtTotalPedido};
  const char* nomes[] = {"txtEmpresa", "txtPedido",    "txtAgente",
                         "txtCliente", "txtCategoria", "txtTotalPedido"};
  for (int i = 0; i < 6; ++i) {
    controles::Rotulo(this, gbOrigem, rotulos[i], 12, 24 + i * 24, 90);
    *valores[i] = controles::Rotulo(this, gbOrigem, nomes[i], "", 106, 24 + i * 24, 380);
  }
  controles::Rotulo(this, this, "Empresa Destino", 12, 236, 200);
  Q_Empresa = Own<data::TQuery>(this, "Q_Empresa", "TQuery", &Database1());
  Q_Empresa->SetSQLText(kSqlEmpresa);
  DS_Empresa = Own<data::TDataSource>(this, "DS_Empresa", "TDataSource");
  DS_Empresa->SetDataSet(Q_Empresa);
  ComboEmpresa = new TDBLookupComboBox(this);
  ComboEmpresa->SetName("ComboEmpresa");
  ComboEmpresa->SetParent(this);
  ComboEmpresa->SetBounds(12, 254, 496, 22);
  ComboEmpresa->KeyField = "CODIGO_EMPRESA";
  ComboEmpresa->ListField = "RAZAO_SOCIAL";
  ComboEmpresa->SetListSource(DS_Empresa);
}

void TF_DigitacaoPedidoMover::FormCreate(TObject* Sender) {
  TF_Single_Form5::FormCreate(Sender);
  vDesfazer = 0;
}

void TF_DigitacaoPedidoMover::FormShow(TObject* Sender) {
  TF_Single_Form5::FormShow(Sender);
  separador_->SetLeft(0);
  B_Confirmar->SetLeft(separador_->Left() + separador_->Width());
  B_Sair->SetLeft(B_Confirmar->Left() + B_Confirmar->Width() + 1);
  ExibeDadosPedido();
  data::TDataSet& pedido = *lista_->MainTable;
  Q_Empresa->Close();
  Q_Empresa->ParamByName("CODIGO_EMPRESA")->SetValue(pedido.FieldByName("CODIGO_EMPRESA")->Value());
  Q_Empresa->Open();
  ComboEmpresa->RefreshList();
  const rtl::Variant movido = pedido.FieldByName("CODIGO_EMPRESA_MOVIDO")->Value();
  if (vDesfazer == 1 && !movido.IsNull()) {
    ComboEmpresa->SetKeyValue(movido);
    ComboEmpresa->SetEnabled(false);
  } else {
    if (!Q_Empresa->IsEmpty()) {
      Q_Empresa->First();
      ComboEmpresa->SetKeyValue(Q_Empresa->FieldByName("CODIGO_EMPRESA")->Value());
    }
    ComboEmpresa->SetEnabled(true);
  }
}

void TF_DigitacaoPedidoMover::ExibeDadosPedido() {
  data::TDataSet& p = *lista_->MainTable;
  const std::string total = p.FindField("VALOR_TOTAL_GRID") ? "VALOR_TOTAL_GRID" : "VALOR_TOTAL";
  txtEmpresa->SetCaption(Texto(p, "CODIGO_EMPRESA") + " - " +
                         Texto(*lista_->Q_Empresa, "RAZAO_SOCIAL"));
  txtPedido->SetCaption(Texto(p, "NUMERO_PEDIDO"));
  txtAgente->SetCaption(Texto(p, "CODIGO_ENTIDADE_REPRESENTANTE") + " - " +
                        Texto(p, "NOME_FANTASIA_REPRESENTANTE"));
  txtCliente->SetCaption(Texto(p, "CODIGO_ENTIDADE_CLIENTE") + " - " +
                         Texto(p, "NOME_FANTASIA_CLIENTE"));
  txtCategoria->SetCaption(Texto(p, "SEQUENCIAL_CATEGORIA_PEDIDO") + " - " +
                           Texto(p, "DESCRICAO_CATEGORIA"));
  data::TField* f = p.FindField(total.c_str());
  txtTotalPedido->SetCaption(f && !f->IsNull() ? rtl::FormatFloat(",0.00", f->AsFloat()) : "");
}

void TF_DigitacaoPedidoMover::B_ConfirmarClick(TObject*) {
  const rtl::Variant destino = ComboEmpresa->KeyValue();
  if (destino.IsNull()) {
    MessageDlg("Informe a Empresa Destino.", mtWarning, {mbOK});
    return;
  }
  if (vDesfazer == 1)
    Desfaz(destino);
  else
    Move(destino);
}

void TF_DigitacaoPedidoMover::Move(const rtl::Variant& destino) {
  data::TDataSet& p = *lista_->MainTable;
  if (MessageDlg("O Pedido " + Texto(p, "NUMERO_PEDIDO") + " será cancelado na Empresa " +
                     Texto(p, "CODIGO_EMPRESA") + " e será movido para a Empresa " +
                     destino.AsString() + ". Confirma a operação?",
                 mtConfirmation, {mbYes, mbNo}) != mrYes)
    return;
  try {
    ExecutaComando(
        "BEGIN ZELTA_VEN.PKG_PEDIDO.MOVER_PEDIDO_EMPRESA(SEQUENCIAL_PEDIDO_ORIGEM =>"
        " :SEQUENCIAL_PEDIDO_ORIGEM, CODIGO_EMPRESA_DESTINO => :CODIGO_EMPRESA_DESTINO);"
        " COMMIT; END;",
        {{"SEQUENCIAL_PEDIDO_ORIGEM", p.FieldByName("SEQUENCIAL_PEDIDO")->Value()},
         {"CODIGO_EMPRESA_DESTINO", destino}});
  } catch (const data::EDatabaseError& e) {
    // Another clerk changed the order meanwhile, or the destination already has its number.
    if (Database1().InTransaction()) Database1().Rollback();
    MessageDlg(MensagemErroPacote(e.what()), mtWarning, {mbOK});
  }
  Close();
}

void TF_DigitacaoPedidoMover::Desfaz(const rtl::Variant& destino) {
  data::TDataSet& p = *lista_->MainTable;
  const std::string numero = Texto(p, "NUMERO_PEDIDO");
  if (MessageDlg("O Pedido " + numero + " será excluído na Empresa " + Texto(p, "CODIGO_EMPRESA") +
                     " e será reativado para a Empresa " + destino.AsString() +
                     ". Confirma a operação?",
                 mtConfirmation, {mbYes, mbNo}) != mrYes)
    return;
  const rtl::Variant romaneio = p.FieldByName("SEQUENCIAL_ROMANEIO")->Value();
  if (!romaneio.IsNull() && romaneio.AsFloat() > 0) {
    MessageDlg("Atenção! O pedido " + numero + " está adicionado ao Romaneio " +
                   romaneio.AsString() +
                   ". Para que seja possível desfazer a transferência de empresa, remova o pedido "
                   "da carga.",
               mtWarning, {mbOK});
    return;
  }
  data::TDatabase& db = Database1();
  const rtl::Variant chave = p.FieldByName("SEQUENCIAL_PEDIDO")->Value();
  const rtl::Variant empresa = p.FieldByName("CODIGO_EMPRESA")->Value();
  try {
    if (!db.InTransaction()) db.StartTransaction();
    // The moved copy is taken first: put on a load, cancelled or already undone by another
    // clerk meanwhile, it is left as it is.
    if (ExecutaComando("UPDATE ZELTA_VEN.PEDIDO SET SITUACAO = SITUACAO"
                       " WHERE SEQUENCIAL_PEDIDO = :P AND CODIGO_EMPRESA = :E"
                       " AND SEQUENCIAL_ROMANEIO IS NULL AND NVL(SITUACAO, 'A') <> 'C'",
                       {{"P", chave}, {"E", empresa}}) == 0)
      throw rtl::Exception("O pedido " + numero +
                           " foi alterado por outro usuário (romaneio, cancelamento ou "
                           "movimentação já desfeita). Nada foi alterado.");
    const rtl::Variant situacao =
        ValorConsulta("SELECT SITUACAO_MOVIDO FROM ZELTA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = :P",
                      {{"P", chave}});
    ExecutaComando("DELETE FROM ZELTA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = :P",
                   {{"P", chave}});
    ExecutaComando("DELETE FROM ZELTA_VEN.PEDIDO_INTEGRACAO WHERE SEQUENCIAL_PEDIDO = :P",
                   {{"P", chave}});
    ExecutaComando(
        "DELETE FROM ZELTA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = :P AND CODIGO_EMPRESA = :E",
        {{"P", chave}, {"E", empresa}});
    // The origin comes back only where it still stands cancelled by the move.
    if (ExecutaComando(
            "UPDATE ZELTA_VEN.PEDIDO SET SITUACAO = :S, DATA_CANCELAMENTO = NULL,"
            " SEQUENCIAL_MOTIVO_CANCELAMENTO = NULL"
            " WHERE CODIGO_EMPRESA = :ORIGEM AND NUMERO_PEDIDO = :N AND SITUACAO = 'C'",
            {{"S", situacao},
             {"ORIGEM", p.FieldByName("CODIGO_EMPRESA_MOVIDO")->Value()},
             {"N", p.FieldByName("NUMERO_PEDIDO")->Value()}}) == 0)
      throw rtl::Exception("O pedido " + numero +
                           " de origem foi alterado por outro usuário. Nada foi alterado.");
    db.Commit();
    Close();
  } catch (const std::exception& e) {
    if (db.InTransaction()) db.Rollback();
    MessageDlg(e.what(), mtError, {mbOK});
  }
}

void MoveOuDesfazPedido(TF_DigitacaoPedido& lista, bool desfazer) {
  auto* dialogo = vcl::Create<TF_DigitacaoPedidoMover>(&lista);
  try {
    dialogo->vDesfazer = desfazer ? 1 : 0;
    dialogo->ShowModal();
  } catch (...) {
    dialogo->Release();
    throw;
  }
  dialogo->Release();
}
