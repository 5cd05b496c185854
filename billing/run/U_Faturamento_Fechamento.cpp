// The billing main window: closing a load and the bank-slip number range.
#include "billing/run/U_Faturamento.h"

#include <algorithm>
#include <optional>

#include "frame/routines/Consulta.h"
#include "billing/run/BoletosRomaneio.h"
#include "billing/run/ConsultaNFe.h"
#include "billing/run/ConsultasFaturamento.h"
#include "billing/detail/DetalheRomaneio.h"
#include "billing/run/EdicaoRomaneio.h"
#include "billing/run/ExpedicaoPedido.h"
#include "billing/run/FaturamentoRomaneio.h"
#include "billing/run/FechamentoRomaneio.h"
#include "billing/run/GerenciadorEdocFaturamento.h"
#include "billing/run/ListaMDFe.h"
#include "edoc/manager/U_ControleTipoDocumento.h"
#include "billing/detail/U_FaturamentoAntecipadoContainer.h"
#include "billing/run/U_DistribuicaoZavarudi.h"
#include "billing/run/U_DistribuicaoZavarudiPeso.h"
#include "billing/run/OrdemEntrega.h"
#include "billing/run/U_Faturamento_Impressao_Parametros.h"
#include "billing/run/U_Gera_Nota_Saida.h"
#include "frame/reports/U_Preview.h"
#include "billing/detail/U_Faturamento_Agrupar_Romaneios.h"
#include "billing/detail/U_Faturamento_Detalhe.h"
#include "billing/run/U_Nota_Faturada.h"
#include "billing/detail/VerificaPeso.h"
#include "freight/U_IntegracaoMonitoramentoViagens.h"
#include "frame/reports/ChamadaExportacao.h"
#include "frame/routines/ClienteInadimplente.h"
#include "frame/DataModuleLibrary.h"
#include "frame/routines/LinhasAlteradas.h"
#include "frame/forms/U_Login_Confirmacao.h"
#include "frame/search/U_PesquisaGlobal.h"
#include "frame/search/U_PesquisaGlobal5.h"
#include "frame/routines/U_ZELTA.h"
#include "frame/routines/Rotinas.h"
#include "frame/routines/U_ZELTA_Controles.h"
#include "frame/services/Webhooks.API.Reclassificacao.h"
#include "platform/rtl/Rounding.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Vcl.h"
#include "billing/run/U_Faturamento_Componentes.h"

using namespace vcl;
using namespace montagem_faturamento;

// ------------------------------------------------------------------ load closing

void TF_Faturamento::Para(const TMensagem& mensagem) {
  MostraEPara(mensagem);
}

bool TF_Faturamento::RomaneioOrdemTransferenciaAbate(double sequencial_romaneio) {
  if (!OrdemTransferenciaAbate(rtl::Variant(sequencial_romaneio))) return false;
  MessageDlg(
      "Operação Não Permitida, Romaneio Fechado Automaticamente através do processo Ordem de "
      "Transferência Abate",
      mtInformation, {mbOK});
  return true;
}

bool TF_Faturamento::cobrarFreteCliente(double sequencialRomaneio) {
  return CobraFreteCliente(rtl::Variant(sequencialRomaneio));
}

bool TF_Faturamento::AcabouFaixaNN(const rtl::Variant& CodigoBanco,
                                   const rtl::Variant& SeqContaCorrente) {
  return ::AcabouFaixaNN(CodigoBanco, SeqContaCorrente);
}

void TF_Faturamento::b_fechamentoClick(TObject*) {
  int marcados = QtdeRomaneiosSelecionados();
  if (marcados == 0)
    Para({tmAviso, "", "Não foi selecionado um romaneio para realizar o Fechamento."});
  if (marcados > 1)
    Para({tmAviso, "", "É permitido selecionar apenas 1 romaneio para realizar o Fechamento ."});
  // The ticked row as the grid shows it.
  rtl::Variant romaneio, local;
  std::int64_t modalidade = 0;
  for (int r : cxGrid1DBTableView1->VisibleRecords()) {
    data::TRowPeek peek(*Q_Romaneio, r);
    if (Q_Romaneio->FieldByName("SELECAO_EDOC")->AsString() != cxRomaneio->ValueChecked) continue;
    romaneio = Q_Romaneio->FieldByName("SEQUENCIAL_ROMANEIO")->Value();
    local = rtl::Variant(Q_Romaneio->FieldByName("LOCAL_EXPEDICAO")->AsString());
    modalidade =
        rtl::StrToIntDef(Q_Romaneio->FieldByName("CODIGO_MODALIDADE_FRETE")->AsString(), 0);
    break;
  }
  if (!Q_Romaneio->Locate("SEQUENCIAL_ROMANEIO", romaneio)) return;
  if (RomaneioOrdemTransferenciaAbate(romaneio.AsFloat())) return;
  if (forma_faturamento == "R" && local.AsString() == "L" && ItensLeitorPendentes(romaneio))
    Para({tmErro, "",
          "Existem itens com leitor que ainda não foram encerrados na expedição. Por favor, "
          "verifique! "});
  if (!Q_Parametros->Active() || Q_Parametros->IsEmpty() ||
      Parametro("FECHAMENTO_FRETE_FATURAMENTO") != "1")
    frete = false;
  else
    frete = modalidade == 0   ? true
            : modalidade == 3 ? cobrarFreteCliente(romaneio.AsFloat())
                              : false;
  Timer1->SetEnabled(false);
  if (frete) grava_romaneio = false;
  IDetalheRomaneio* detalhe = CriaDetalheRomaneio(Application);
  if (!detalhe) return;
  auto libera = [detalhe] {
    if (F_Faturamento_Detalhe_Romaneio == detalhe) F_Faturamento_Detalhe_Romaneio = nullptr;
    detalhe->Janela()->Free();
  };
  try {
    detalhe->AlteraRegistro(*Q_Romaneio);
    AtualizaListaRomaneios(romaneio.AsFloat());
    RemarcaRomaneio(romaneio);
  } catch (...) {
    libera();
    throw;
  }
  libera();
  if (RomaneioComQuantidades(romaneio)) AtualizaBotoesRomaneio();
  AtivaTimerSeAutomatico();
}

void TF_Faturamento::RemarcaRomaneio(const rtl::Variant& romaneio) {
  // The list was read again after the detail: the clerk's tick on the load stays, as the next
  // action (billing it) is on the same load.
  if (!Q_Romaneio->Active() || !Q_Romaneio->Locate("SEQUENCIAL_ROMANEIO", romaneio)) return;
  if (Q_Romaneio->FieldByName("SELECAO_EDOC")->AsInteger() == 1) return;
  Q_Romaneio->Edit();
  Q_Romaneio->FieldByName("SELECAO_EDOC")->SetAsInteger(1);
  Q_Romaneio->Post();
}

void TF_Faturamento::b_freteClick(TObject*) {
  if (!Q_Romaneio->Active() || Q_Romaneio->IsEmpty()) return;
  frete = true;
  grava_romaneio = false;
  Timer1->SetEnabled(false);
  IDetalheRomaneio* detalhe = CriaDetalheRomaneio(Application);
  if (!detalhe) return;
  const rtl::Variant romaneio = Q_Romaneio->FieldByName("SEQUENCIAL_ROMANEIO")->Value();
  auto libera = [this, detalhe] {
    if (F_Faturamento_Detalhe_Romaneio == detalhe) F_Faturamento_Detalhe_Romaneio = nullptr;
    detalhe->Janela()->Free();
    frete = false;
  };
  try {
    detalhe->AlteraRegistro(*Q_Romaneio);
  } catch (...) {
    libera();
    throw;
  }
  libera();
  const bool quantidades = RomaneioComQuantidades(romaneio);
  b_faturar->SetEnabled(quantidades);
  Faturar1->SetEnabled(quantidades);
  AtivaTimerSeAutomatico();
}
