// The order list's share of building a load: the freight check of a load, the defaulting-client
// check, and "&Gerar Romaneio", which opens the load-building window on the listed orders.
#include "frame/routines/ClienteInadimplente.h"
#include "frame/routines/Consulta.h"
#include "frame/DataModuleLibrary.h"
#include "frame/routines/U_ZELTA.h"
#include "frame/routines/U_ZELTA_Controles.h"
#include "orders/entry/MontagemRomaneioPedido.h"
#include "orders/entry/U_Adiciona_Pedido_Romaneio.h"
#include "orders/entry/U_DigitacaoPedido.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Dialogs.h"
#include "platform/vcl/Forms.h"

using namespace vcl;

bool TF_DigitacaoPedido::ValidaTipoFretePedidoRomaneio(double pSequencialRomaneio) {
  rtl::Variant valida = ValorConsulta(
      "SELECT NVL(VALIDAR_TIPO_FRETE_ROMANEIO, 0) FROM ZELTA_VEN.PARAMETROS"
      " WHERE CODIGO_EMPRESA = :E",
      {{"E", rtl::Variant(static_cast<long long>(EmpresaLista()))}});
  if (valida.IsNull() || valida.AsInteger() == 0) return true;
  // An empty modality is a group of its own.
  rtl::Variant grupos = ValorConsulta(
      "SELECT COUNT(*) FROM (SELECT DISTINCT NVL(CODIGO_MODALIDADE_FRETE, -1) M"
      " FROM ZELTA_VEN.PEDIDO WHERE SEQUENCIAL_ROMANEIO = :R) G",
      {{"R", rtl::Variant(pSequencialRomaneio)}});
  if (grupos.AsInteger() <= 1) return true;
  Application->MessageBox(
      "Atenção!\rNão podem ser misturados em um mesmo Romaneio pedidos com Modalidades de Frete "
      "diferentes. Verifique!",
      "Atenção", MB_OK | MB_ICONWARNING);
  return false;
}

bool TF_DigitacaoPedido::validaClienteInadimplenteRomaneio(double codigoEmpresa,
                                                           double codigoCliente) {
  return confirmaClienteInadimplenteRomaneio(
      codigoCliente,
      VencimentoMaisAntigoCliente(rtl::Variant(codigoEmpresa), rtl::Variant(codigoCliente)));
}

bool TF_DigitacaoPedido::confirmaClienteInadimplenteRomaneio(
    double codigoCliente, const std::optional<rtl::TDateTime>& vencimento) {
  const rtl::Variant cliente(codigoCliente);
  std::optional<std::string> pergunta;
  if (vencimento) {
    rtl::Variant nome = ValorConsulta(
        "SELECT RAZAO_SOCIAL FROM ZELTA_FIN.CLIENTE WHERE CODIGO_CLIENTE = :C", {{"C", cliente}});
    pergunta = "O cliente \"" + rtl::FloatToStr(codigoCliente) + " - " +
               (nome.IsNull() ? "" : nome.AsString()) + "\" possui título vencido desde " +
               rtl::DateToStr(*vencimento) + ". Confirma a inclusão deste pedido no Romaneio?";
  }
  try {
    return LiberaClienteInadimplente(pergunta, usuarioInclusaoRomaneio, dataInclusaoRomaneio);
  } catch (const rtl::EAbort&) {
    throw;
  } catch (const std::exception&) {
    // An error inside the confirmation ends the add silently.
    throw rtl::EAbort();
  }
}

void TF_DigitacaoPedido::B_CarregamentoClick(TObject*) {
  if (!B_Carregamento->Enabled()) return;
  rtl::Variant permite = ValorConsulta(
      "SELECT NVL(PERMITE_GERAR_ROM_TELA_PEDIDO, 0) FROM ZELTA_RH.FUNCIONARIO"
      " WHERE USERNAME = USER");
  if (permite.IsNull() || permite.AsInteger() != 1) {
    MessageDlg("Atenção! Usuário sem permissão para gerar romaneio! Verifique!", mtWarning, {mbOK});
    rtl::Abort();
  }
  // The listed orders (after the grid's own filtering) are what the load window offers.
  LimpaClausulaIn(2);
  bool listados = false;
  if (MainTable->Active() && !MainTable->IsEmpty()) {
    MainTable->DisableControls();
    for (MainTable->First(); !MainTable->Eof(); MainTable->Next()) {
      InsereClausulaIn(2, MainTable->FieldByName("SEQUENCIAL_PEDIDO")->Value());
      listados = true;
    }
    MainTable->First();
    MainTable->EnableControls();
  }
  rtl::Variant carregamento = ValorConsulta(
      "SELECT NVL(UTILIZA_ORDEM_CARREGAMENTO, 0) FROM ZELTA_VEN.PARAMETROS"
      " WHERE CODIGO_EMPRESA = :E",
      {{"E", rtl::Variant(static_cast<long long>(EmpresaLista()))}});
  TF_AdicionaPedidoRomaneio* janela =
      !carregamento.IsNull() && carregamento.AsInteger() != 0
          ? Create<TF_AdicionaPedidoRomaneioCarregamento>(Application)
          : Create<TF_AdicionaPedidoRomaneio>(Application);
  struct Libera {
    TF_AdicionaPedidoRomaneio* j;
    ~Libera() { j->Free(); }
  } libera{janela};
  janela->vFiltro_digitacao_pedido = vFiltro_digitacao_pedido;
  if (listados) {
    SubstituiTextoSQL(*janela->Q_PedidosRegiao, montagem::kMarcaFiltroPedidos,
                      montagem::kFiltroPedidosLista);
    SubstituiTextoSQL(*janela->Q_PedidosEquipe, montagem::kMarcaFiltroPedidos,
                      montagem::kFiltroPedidosLista);
  }
  janela->ShowModal();
  ChamadaTelaDetalhe = true;
  try {
    B_LocalizaClick(B_Localiza);
  } catch (...) {
    ChamadaTelaDetalhe = false;
    throw;
  }
  ChamadaTelaDetalhe = false;
}
