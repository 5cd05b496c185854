// The manifest detail's "Monitoramento" and "Safe Trace" tabs: when a billed load may be
// reported, the calls to the trip and traceability units, the outcome kept on the manifest row
// and each step written to the tab's "Progresso" log. Outside failures end as red lines.
#include <string>
#include <vector>

#include "frame/routines/U_ZELTA.h"
#include "manifests/detail/RomaneioIntegracao.h"
#include "manifests/integrations/U_IntegracaoMonitoramento.h"
#include "manifests/integrations/U_IntegracaoSafeTrace.h"
#include "manifests/list/U_Romaneio.h"
#include "manifests/detail/U_RomaneioDetalheMonitoramento.h"
#include "manifests/detail/U_Romaneio_Detalhe.h"
#include "platform/rtl/Exceptions.h"

using namespace vcl;

namespace {

const char* const kFiltroXML =
    "Rich Text Files (*.RTF)|*.RTF|Text Files (*.TXT)|*.TXT|EXtensible Markup "
    "Language(*.XML)|*.XML";

bool Confirma(const std::string& texto) {
  return MessageDlg(texto, mtConfirmation, {mbYes, mbNo}) == mrYes;
}

std::string Falha(const std::exception& e) {
  return std::string("Falha na geração do arquivo! ") + e.what();
}

}  // namespace

// ------------------------------------------------------------------ visibility

void TF_Romaneio_Detalhe::AtualizaAbaMonitoramento() {
  TF_Romaneio* l = Lista();
  data::TQuery* q = l ? l->Q_Empresa : nullptr;
  rtl::Variant utiliza;
  if (q && q->Active() && q->Locate("CODIGO_EMPRESA", l->EmpresaEscolhida()))
    utiliza = q->FieldByName("UTILIZA_MONITORAMENTO_VIAGEM")->Value();
  auto zero = [this](const char* campo) {
    rtl::Variant v = Campo(campo);
    return v.IsNull() || v.AsFloat() == 0;
  };
  const bool visivel = !utiliza.IsNull() && utiliza.AsFloat() == 1 && zero("TRANSBORDO_CARGA") &&
                       zero("POSSUI_PEDIDO_SEM_FATURAR");
  tsMonitoramento->SetTabVisible(visivel);
  if (visivel) AtualizaBotoesMonitoramento();
}

void TF_Romaneio_Detalhe::AtualizaBotoesMonitoramento() {
  const std::string status = CampoTexto("STATUS_MONITORAMENTO");
  const bool pendente = status.empty() || status == "P";
  const bool cancelado = status == "C";
  const bool manual = status == "M";
  btnEnvia->SetEnabled(pendente);
  btnMarcarEnviado->SetEnabled(pendente);
  btnCancelar->SetEnabled(!pendente && !cancelado);
  btnExportarXMLEnvio->SetEnabled(true);
  btnExportarXMLRetorno->SetEnabled(!pendente);
  TFont f = DBT_StatusMonitoramento->Font();
  f.Color = pendente ? clNavy : cancelado ? clRed : clGreen;
  DBT_StatusMonitoramento->SetFont(f);
  // Only a protocol typed by hand may be corrected.
  DBE_ProtocoloMonitoramento->SetReadOnly(!manual);
  DBE_ProtocoloMonitoramento->SetColor(manual ? clWindow : clBtnFace);
}

bool TF_Romaneio_Detalhe::RomaneioIntegraSafeTrace() {
  TF_Romaneio* l = Lista();
  data::TQuery* q = l ? l->Q_Empresa : nullptr;
  if (!q || !q->Active() || !q->Locate("CODIGO_EMPRESA", l->EmpresaEscolhida())) return false;
  rtl::Variant integra = q->FieldByName("INTEGRA_SAFE_TRACE")->Value();
  if (integra.IsNull() || integra.AsFloat() != 1) return false;
  return !PedidosSafeTrace(static_cast<double>(Campo("SEQUENCIAL_ROMANEIO").AsInteger())).empty();
}

void TF_Romaneio_Detalhe::RecarregaSafeTrace() {
  Q_SafeTrace->Close();
  Q_SafeTrace->ParamByName("ROMANEIO")->SetAsInteger(Campo("SEQUENCIAL_ROMANEIO").AsInteger());
  Q_SafeTrace->Open();
}

void TF_Romaneio_Detalhe::PageControl1Change(TObject*) {
  if (PageControl1->ActivePage() == tsMonitoramento) {
    AtualizaBotoesMonitoramento();
    RE_LogMonitoramento->Clear();
  } else if (PageControl1->ActivePage() == tsSafeTrace) {
    RecarregaSafeTrace();
    RE_LogSafeTrace->Clear();
  }
}

// ------------------------------------------------------------------ progress and exports

void TF_Romaneio_Detalhe::IniciaProgresso(TRichEdit* log) {
  contadorProgresso_ = 0;
  logProgresso_ = log;
  TimerProgresso->SetEnabled(true);
}

void TF_Romaneio_Detalhe::ParaProgresso() {
  TimerProgresso->SetEnabled(false);
}

void TF_Romaneio_Detalhe::TimerProgressoTimer(TObject*) {
  if (!logProgresso_) return;
  ++contadorProgresso_;
  AdicionaLogMonitoramento(logProgresso_, std::string(static_cast<size_t>(contadorProgresso_), '.'),
                           clBlack);
}

bool TF_Romaneio_Detalhe::EscolheArquivoXML(const std::string& nome) {
  TF_Romaneio* l = Lista();
  data::TQuery* q = l ? l->Q_Empresa : nullptr;
  SaveDialog1->InitialDir = q && q->Active() && q->Locate("CODIGO_EMPRESA", l->EmpresaEscolhida())
                                ? q->FieldByName("CAMINHO_EXPORTACAO_XML")->AsString()
                                : std::string();
  SaveDialog1->Filter = kFiltroXML;
  SaveDialog1->FilterIndex = 3;
  SaveDialog1->FileName = nome;
  SaveDialog1->DefaultExt = "xml";
  return SaveDialog1->Execute();
}

// ------------------------------------------------------------------ "Monitoramento"

void TF_Romaneio_Detalhe::GravaMonitoramento(const std::string& status, const char* situacao,
                                             bool envio, const rtl::Variant& protocolo) {
  GravaEContinua();
  if (MainTable->State() == data::dsBrowse) MainTable->Edit();
  Estado("SITUACAO_INTEGRACAO", rtl::Variant(situacao));
  Estado("STATUS_MONITORAMENTO", rtl::Variant(status));
  if (envio) {
    Estado("DATA_ENVIO_MONITORAMENTO", rtl::Variant(DataServidor()));
    Estado("USUARIO_ENVIO_MONITORAMENTO", rtl::Variant(UsuarioAtual()));
    Estado("PROTOCOLO_ENVIO_MONI", protocolo);
  } else {
    Estado("DATA_CANCELAMENTO_MONI", rtl::Variant(DataServidor()));
    Estado("USUARIO_CANCELAMENTO_MONI", rtl::Variant(UsuarioAtual()));
  }
  GravaEContinua();
}

void TF_Romaneio_Detalhe::btnEnviaClick(TObject*) {
  const std::int64_t romaneio = Campo("SEQUENCIAL_ROMANEIO").AsInteger();
  RE_LogMonitoramento->Clear();
  AdicionaLogMonitoramento(RE_LogMonitoramento, "Iniciando o envio do XML da Viagem...", clBlack);
  const TPendenciasMonitoramento pendencias = PendenciasMonitoramento(romaneio);
  if (!pendencias.Pedidos.empty()) {
    AdicionaLogMonitoramento(
        RE_LogMonitoramento,
        "Erro! Antes de Enviar o Romaneio para o Monitoramento é necessário que todos os pedidos "
        "estejam faturados e as notas fiscais transmitidas.\nPedidos pendentes: " +
            pendencias.Pedidos,
        clRed);
  } else if (!pendencias.Notas.empty()) {
    AdicionaLogMonitoramento(
        RE_LogMonitoramento,
        "Erro! Antes de Enviar o Romaneio para o Monitoramento é necessário que todas as notas "
        "fiscais estejam transmitidas.\nNotas Fiscais pendentes: " +
            pendencias.Notas,
        clRed);
  } else {
    // Saved before the call: a row the posting rules refuse stops here, not after the trip
    // already exists at the service.
    GravaEContinua();
    std::string envio, retorno, mensagem;
    int resultado = -1;
    const double empresa = Lista()->EmpresaEscolhida().AsFloat();
    EnviaViagemRavex(envio, retorno, resultado, mensagem, false, static_cast<double>(romaneio),
                     empresa);
    // Both copies are kept whatever the outcome, for the clerk to look at.
    GravaXMLMonitoramento(envio, false, static_cast<double>(romaneio));
    GravaXMLMonitoramento(retorno, true, static_cast<double>(romaneio));
    if (resultado < 1) {
      AdicionaLogMonitoramento(RE_LogMonitoramento, "Erro: " + mensagem, clRed);
    } else {
      AdicionaLogMonitoramento(RE_LogMonitoramento, "Envio do XML Concluído!", clGreen);
      AdicionaLogMonitoramento(RE_LogMonitoramento, mensagem, clGreen);
      GravaMonitoramento("A", "Integrado", true, rtl::Variant(static_cast<std::int64_t>(resultado)));
    }
  }
  AtualizaBotoesMonitoramento();
}

void TF_Romaneio_Detalhe::btnMarcarEnviadoClick(TObject*) {
  if (!Confirma("Deseja marcar como enviado o romaneio?")) return;
  GravaEContinua();
  RE_LogMonitoramento->Clear();
  auto* dialogo = Create<TF_RomaneioDetalheMonitoramento>(this);
  try {
    if (dialogo->ShowModal() == mrOk) {
      GravaMonitoramento("M", "Enviado Manualmente", true,
                         rtl::Variant(dialogo->numeroProtocolo));
      AdicionaLogMonitoramento(RE_LogMonitoramento, "Romaneio Integrado!", clGreen);
    }
  } catch (...) {
    dialogo->Free();
    AtualizaBotoesMonitoramento();
    throw;
  }
  dialogo->Free();
  AtualizaBotoesMonitoramento();
}

void TF_Romaneio_Detalhe::btnCancelarClick(TObject*) {
  if (!Confirma("Deseja cancelar a Integração da Viagem?")) return;
  GravaEContinua();
  RE_LogMonitoramento->Clear();
  AdicionaLogMonitoramento(RE_LogMonitoramento,
                           "Iniciando o cancelamento da Integração da Viagem...", clBlack);
  std::string mensagem, retorno;
  int resultado = -1;
  rtl::Variant protocolo = Campo("PROTOCOLO_ENVIO_MONI");
  CancelaViagemRavex(protocolo.IsNull() ? 0 : static_cast<int>(protocolo.AsInteger()),
                     CampoTexto("SEQUENCIAL_ROMANEIO"), "", mensagem, false, resultado, retorno,
                     Lista()->EmpresaEscolhida().AsFloat());
  if (resultado < 1) {
    AdicionaLogMonitoramento(RE_LogMonitoramento, mensagem, clRed);
  } else {
    GravaMonitoramento("C", "Cancelado", false, rtl::Variant());
    AdicionaLogMonitoramento(RE_LogMonitoramento, "Integração Viagem Cancelada! " + mensagem,
                             clGreen);
  }
  AtualizaBotoesMonitoramento();
}

void TF_Romaneio_Detalhe::btnExportarXMLEnvioClick(TObject*) {
  const std::string numero = CampoTexto("SEQUENCIAL_ROMANEIO");
  const double romaneio = static_cast<double>(Campo("SEQUENCIAL_ROMANEIO").AsInteger());
  if (!EscolheArquivoXML("XMLViagemRavex-Identificador(" + numero + ")")) return;
  const std::string arquivo = SaveDialog1->FileName;
  RE_LogMonitoramento->Clear();
  AdicionaLogMonitoramento(RE_LogMonitoramento, "Iniciando a geração XML da Viagem...", clBlack);
  IniciaProgresso(RE_LogMonitoramento);
  try {
    std::string xml;
    LeXMLMonitoramento(false, xml, romaneio);
    const std::string status = CampoTexto("STATUS_MONITORAMENTO");
    const bool pendente = status.empty() || status == "P";
    bool escrito = false;
    if (!xml.empty() && !pendente) {
      SalvaTextoEmArquivo(arquivo, xml);
      escrito = true;
    } else if (xml.empty() || Confirma("Deseja regerar o arquivo Viagem XML?")) {
      // Built first and written here, so that a file that cannot be written is a failure.
      GeraXMLViagemRavex(xml, "", romaneio, Lista()->EmpresaEscolhida().AsFloat());
      SalvaTextoEmArquivo(arquivo, xml);
      GravaXMLMonitoramento(xml, false, romaneio);
      escrito = true;
    }
    ParaProgresso();
    if (escrito)
      AdicionaLogMonitoramento(RE_LogMonitoramento,
                               "Arquivo XML da Viagem gerado com sucesso! " + arquivo, clGreen);
  } catch (const EScriptFailure&) {
    throw;
  } catch (const rtl::EAbort&) {
    throw;
  } catch (const std::exception& e) {
    ParaProgresso();
    AdicionaLogMonitoramento(RE_LogMonitoramento, Falha(e), clRed);
  }
}

void TF_Romaneio_Detalhe::btnExportarXMLRetornoClick(TObject*) {
  const std::string numero = CampoTexto("SEQUENCIAL_ROMANEIO");
  std::string xml;
  LeXMLMonitoramento(true, xml, static_cast<double>(Campo("SEQUENCIAL_ROMANEIO").AsInteger()));
  if (xml.empty()) {
    AdicionaLogMonitoramento(RE_LogMonitoramento,
                             "Não foi localizado o Arquivo de Retorno! " + SaveDialog1->FileName,
                             clRed);
    return;
  }
  if (!EscolheArquivoXML("XMLRetornoViagemRavex-Identificador(" + numero + ")")) return;
  const std::string arquivo = SaveDialog1->FileName;
  RE_LogMonitoramento->Clear();
  AdicionaLogMonitoramento(RE_LogMonitoramento, "Iniciando a geração do XML de Retorno Viagem...",
                           clBlack);
  IniciaProgresso(RE_LogMonitoramento);
  try {
    SalvaTextoEmArquivo(arquivo, xml);
    ParaProgresso();
    AdicionaLogMonitoramento(RE_LogMonitoramento,
                             "Arquivo Retorno XML da Viagem gerado com sucesso! " + arquivo,
                             clGreen);
  } catch (const EScriptFailure&) {
    throw;
  } catch (const rtl::EAbort&) {
    throw;
  } catch (const std::exception& e) {
    ParaProgresso();
    AdicionaLogMonitoramento(RE_LogMonitoramento, Falha(e), clRed);
  }
}

// ------------------------------------------------------------------ "Safe Trace"

void TF_Romaneio_Detalhe::btnRegrarXMLSafeTraceClick(TObject*) {
  GravaEContinua();
  if (!Confirma("Confirma a geração do XML Integração SafeTrace?")) {
    RecarregaSafeTrace();
    return;
  }
  const double romaneio = static_cast<double>(Campo("SEQUENCIAL_ROMANEIO").AsInteger());
  const std::vector<std::int64_t> pedidos = PedidosSafeTrace(romaneio);
  RE_LogSafeTrace->Clear();
  AdicionaLogSafeTrace(RE_LogSafeTrace, "Iniciando a geração do XML de Integração SafeTrace...",
                       clBlack);
  // One order that fails does not keep the others from being generated.
  for (std::int64_t pedido : pedidos) {
    try {
      safetrace::romaneio dados = GeraDadosSafeTracePedido(static_cast<double>(pedido), romaneio);
      GravaXMLSafeTrace(dados, romaneio);
      AdicionaLogSafeTrace(RE_LogSafeTrace,
                           "Pedido: " + std::to_string(pedido) +
                               " XML de Integração SafeTrace gerado com sucesso!",
                           clGreen);
    } catch (const EScriptFailure&) {
      throw;
    } catch (const rtl::EAbort&) {
      throw;
    } catch (const std::exception& e) {
      AdicionaLogSafeTrace(RE_LogSafeTrace, e.what(), clRed);
    }
  }
  RecarregaSafeTrace();
}

void TF_Romaneio_Detalhe::btnEnviarXMLSafeTraceClick(TObject*) {
  GravaEContinua();
  if (!Confirma("Deseja transmitir o xml gerado?")) {
    RecarregaSafeTrace();
    return;
  }
  const double romaneio = static_cast<double>(Campo("SEQUENCIAL_ROMANEIO").AsInteger());
  const double empresa = Campo("CODIGO_EMPRESA").AsFloat();
  RE_LogSafeTrace->Clear();
  AdicionaLogSafeTrace(RE_LogSafeTrace, "Iniciando o envio do XML de Integração SafeTrace...",
                       clBlack);
  try {
    std::string xml;
    LeXMLSafeTrace(xml, romaneio);
    bool enviado = false;
    if (!xml.empty()) {
      EnviaSafeTraceRomaneio(xml, 0, romaneio, empresa);
      enviado = true;
    } else if (Confirma("Não foi localizado o arquivo XML, deseja regerar?")) {
      EnviaSafeTraceRomaneio(xml, 1, romaneio, empresa);
      enviado = true;
    }
    if (enviado)
      AdicionaLogSafeTrace(RE_LogSafeTrace, "XML de Integração SafeTrace enviado com sucesso!",
                           clGreen);
  } catch (const EScriptFailure&) {
    throw;
  } catch (const rtl::EAbort&) {
    throw;
  } catch (const std::exception& e) {
    AdicionaLogSafeTrace(RE_LogSafeTrace, e.what(), clRed);
  }
  RecarregaSafeTrace();
}

void TF_Romaneio_Detalhe::btnMarcarEnviadoSafeTraceClick(TObject*) {
  // Without a generated message there is no situation to change.
  std::string xml;
  LeXMLSafeTrace(xml, static_cast<double>(Campo("SEQUENCIAL_ROMANEIO").AsInteger()));
  if (xml.empty()) {
    MessageDlg("Atenção! O XML de Integração Safe Trace ainda não foi gerado! ", mtWarning, {mbOK});
    return;
  }
  if (!Confirma("Atenção! Com esta operação a situação da integração será alterada para Enviado. "
                "Confirma?"))
    return;
  GravaEContinua();
  AtualizaSituacaoSafeTrace("E", static_cast<double>(Campo("SEQUENCIAL_ROMANEIO").AsInteger()));
  RecarregaSafeTrace();
}

void TF_Romaneio_Detalhe::btnExportarXMLSafeTraceClick(TObject*) {
  GravaEContinua();
  const std::string numero = CampoTexto("SEQUENCIAL_ROMANEIO");
  if (!EscolheArquivoXML("XMLIntegracaoSafeTrace_ROM" + numero)) {
    RecarregaSafeTrace();
    return;
  }
  const std::string arquivo = SaveDialog1->FileName;
  const double romaneio = static_cast<double>(Campo("SEQUENCIAL_ROMANEIO").AsInteger());
  RE_LogSafeTrace->Clear();
  AdicionaLogSafeTrace(RE_LogSafeTrace, "Iniciando a geração XML de Integração Safe Trace...",
                       clBlack);
  IniciaProgresso(RE_LogSafeTrace);
  try {
    if (PossuiXMLSafeTracePedido(romaneio)) {
      std::string lista;
      ExportaXMLSafeTrace(arquivo, "", lista, romaneio);
      // One file name a line, without the last line's end.
      std::string linhas;
      for (char c : lista)
        if (c != '\r') linhas += c;
      while (!linhas.empty() && linhas.back() == '\n') linhas.pop_back();
      AdicionaLogSafeTrace(RE_LogSafeTrace,
                           "Arquivo XML de Integração Safe Trace gerado com sucesso! \n" + linhas,
                           clGreen);
    } else {
      MessageDlg("Atenção! O XML de Integração Safe Trace ainda não foi gerado! ", mtWarning,
                 {mbOK});
    }
    ParaProgresso();
  } catch (const EScriptFailure&) {
    throw;
  } catch (const rtl::EAbort&) {
    throw;
  } catch (const std::exception& e) {
    ParaProgresso();
    AdicionaLogSafeTrace(RE_LogSafeTrace, Falha(e), clRed);
  }
  RecarregaSafeTrace();
}
