// TF_eDoc_Nativo: NF-e through the kit. A lot is written in the text layout, converted,
// signed and sent at once; its receipt is asked until the authority processed it, and each
// invoice's answer is written back as a transmission through the server would. Also the
// resolution of invoices left in processing, the service status, the XML export from the
// stored document and the e-mail of authorised invoices.
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "edoc/manager/BlocosEdoc.h"
#include "edoc/manager/U_ControleTipoDocumento.h"
#include "edoc/manager/VerificacoesEdoc.h"
#include "edoc/native/U_eDoc_Nativo.h"
#include "frame/DataModuleLibrary.h"
#include "frame/routines/U_ZELTA.h"
#include "frame/routines/U_ZELTA_Arquivos.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Scrambler.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Dialogs.h"

using namespace vcl;
namespace fs = std::filesystem;

namespace {

bool Contem(const std::string& texto, const std::string& parte) {
  return texto.find(parte) != std::string::npos;
}

std::string Campo(data::TDataSet& q, const char* nome) {
  if (!q.Active() || q.IsEmpty()) return {};
  data::TField* f = q.FindField(nome);
  return f && !f->IsNull() ? f->AsString() : std::string();
}

}  // namespace

std::string LeArquivoKit(const std::string& pasta, const std::string& nome) {
  if (pasta.empty()) return {};
  const fs::path arquivo = fs::path(pasta) / nome;
  std::error_code ec;
  if (!fs::is_regular_file(arquivo, ec)) return {};
  std::ifstream in(arquivo, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

namespace {

std::string Junta(const rtl::TStringList& linhas) {
  std::string t;
  for (const std::string& l : linhas) t += l + "\r\n";
  return t;
}

}  // namespace

// ------------------------------------------------------------------ checks

bool TF_eDoc_Nativo::leiauteAceito(double codigoEmpresa) {
  data::TQuery q(&Database1());
  q.SetSQLText(
      "SELECT NVL(VERSAO_XML_NFE, '4.00') VERSAO FROM ZELTA_VEN.PARAMETROS"
      " WHERE CODIGO_EMPRESA = :EMPRESA");
  q.ParamByName("EMPRESA")->SetAsFloat(codigoEmpresa);
  q.Open();
  const std::string versao = q.IsEmpty() ? "4.00" : rtl::Trim(Campo(q, "VERSAO"));
  if (versao.rfind("4", 0) == 0) return true;
  MessageDlg("Atenção! Envio não permitido: a empresa está configurada para o leiaute " + versao +
                 " da NF-e (parâmetro de vendas VERSAO_XML_NFE), e o envio pelo kit da estação "
                 "gera somente o leiaute 4.00.",
             mtWarning, {mbOK});
  return false;
}

// ------------------------------------------------------------------ send

void TF_eDoc_Nativo::enviarNFeFacade(data::TQuery* selecao) {
  if (!verificaSelecaoEnvio("E")) return;
  RichProgresso->Clear();
  if (!leiauteAceito(empresaDocumentos())) return;
  const std::vector<double> processadas = IdsSelecao(*selecao, "ID_NOTA_FISCAL");
  try {
    const bool romaneio = PageControl1->ActivePage() == TabSheetRomaneio;
    if (romaneio) {
      validarSupplierPayPreAutorizacao();
      consultarPagamentosCartao();
    }
    TRetornoManager retorno;
    enviarLoteNFe(selecao, retorno);
    if (romaneio) {
      enviarSupplierPayFaturamento();
      solicitarSupplierPayBoletos();
      capturarTransacoesCartao();
    }
    aposEnvioNFe(selecao, processadas);
  } catch (const rtl::EAbort&) {
    reselecionarDocumentos(processadas);
  } catch (const rtl::Exception& e) {
    reselecionarDocumentos(processadas);
    exibirLog("", clRed);
    exibirLog(e.what(), clRed);
  }
}

void TF_eDoc_Nativo::enviarLoteNFe(data::TQuery* selecao, TRetornoManager& retorno) {
  if (entradaEDevolucaoMisturadas(selecao)) return;
  struct TNotaLote {
    double id;
    std::string chave;
  };
  std::vector<TNotaLote> notas;
  try {
    exibirLog("Montando lote de envio NFe...", clBlack);
    rtl::TStringList lote;
    for (selecao->First(); !selecao->Eof(); selecao->Next()) {
      TNFe nfe;
      nfe.id_nota = static_cast<std::int32_t>(selecao->FieldByName("ID_NOTA_FISCAL")->AsInteger());
      if (selecao->FieldByName("FORMA_EMISSAO")->AsInteger() == 1) setarContingenciaNFe(nfe);
      setarSituacaoNFeProcessamento(nfe.id_nota);
      validarRegraTransportadora(nfe.id_nota);
      atualizarNumeroDocumento(*selecao);
      montarTX2NFe(nfe);
      for (const std::string& l : nfe.NFe) lote.Add(l);
      notas.push_back({static_cast<double>(nfe.id_nota), rtl::Trim(nfe.chave_acesso)});
      exibirLog("NFe " + Campo(*selecao, "NUMERO_DOCUMENTO") + " adicionado ao lote.", clBlack);
    }
    exibirLog("Enviando Lote...aguardando retorno da SEFAZ", clBlack);
    std::string recibo;
    {
      const std::string xml =
          spdNFe->ConverterLoteParaXml(Junta(lote), edockit::TTipoLayout::lkTXTDataSet, "pl_009n");
      const std::string assinado = spdNFe->AssinarNota(xml);
      std::string resposta;
      try {
        resposta = spdNFe->EnviarNF("1", assinado, false);
      } catch (const rtl::EAbort&) {
        throw;
      } catch (const std::exception& e) {
        throw rtl::Exception(std::string("Falha no envio do lote à SEFAZ: ") + e.what());
      }
      TRetornoManager envio;
      LerRetornoRecibo(resposta, envio);
      validaException(resposta);
      exibirLog("Processando retorno...", clBlack);
      recibo = rtl::Trim(envio.recibo);
      if (recibo.empty())
        // The lot was not received: nothing to ask for, the invoices wait in processing.
        throw rtl::Exception("A SEFAZ não recebeu o lote: " + rtl::Trim(envio.situacao) + " - " +
                             envio.descricaoSituacao);
    }
    // Asked after the first wait and then at the configured interval; a failing query is
    // asked again within the budget, and its reason is shown only when the budget runs out.
    TRetornoRecibo resultado;
    std::string falha;
    auto consulta = [&] {
      try {
        TRetornoRecibo lido;
        LerRetornoReciboNFe(spdNFe->ConsultarRecibo(recibo), static_cast<int>(notas.size()), lido);
        resultado = std::move(lido);
        falha.clear();
      } catch (const rtl::EAbort&) {
        throw;
      } catch (const std::exception& e) {
        falha = e.what();
      }
    };
    Aguarda(5000);
    consulta();
    for (int i = 0; resultado.cStat != "104" && i < FNumeroTentativas; ++i) {
      Aguarda(FIntervaloConsultaSefaz);
      consulta();
    }
    for (const TNotaLote& n : notas) {
      setarReciboNFe(n.id, recibo);
      setarXMLNFe(n.id, LeArquivoKit(spdNFe->DiretorioXmlDestinatario, n.chave + "-nfe.xml"));
    }
    if (resultado.cStat == "104") {
      const std::string forma = formaEmissaoSelecionada().descricao;
      for (const TRetornoManager& entrada : resultado.protNFe) {
        const std::string chave = rtl::Trim(entrada.chaveAcesso);
        const auto nota = std::find_if(notas.begin(), notas.end(),
                                       [&](const TNotaLote& n) { return n.chave == chave; });
        if (chave.empty() || nota == notas.end()) continue;
        tratarRetornoNFe(nota->id, entrada, retorno, forma);
        atualizarSituacaoNFe(retorno, true);
        exibirRetornoDocumento(retorno, "NFe");
      }
    } else {
      exibirLog(resultado.xMotivo, clBlack);
      if (!falha.empty())
        exibirLog("Não foi possível ler o retorno do lote (recibo " + recibo + "): " + falha,
                  clRed);
      exibirLog("As NFe do lote continuam em Processamento com o recibo " + recibo +
                    "; use \"Resolve\" para consultá-las.",
                clRed);
    }
  } catch (const rtl::EAbort&) {
    throw;
  } catch (const std::exception& e) {
    if (notas.empty()) throw rtl::Exception(e.what());
    throw rtl::Exception(std::string(e.what()) +
                         "\rAs NFe já incluídas no lote continuam em Processamento; use "
                         "\"Resolve\" para consultá-las.");
  }
  // The authorised ones are mailed to their recipients.
  for (const TNotaLote& n : notas) {
    try {
      data::TQuery q(&Database1());
      q.SetSQLText(
          "SELECT NF.CHAVE_ACESSO, NF.NUMERO_DOCUMENTO, NF.CODIGO_EMPRESA, NF.ARQUIVO_NFE,"
          "       D.ID_ENTIDADE, D.NOME"
          "  FROM ZELTA_NFE.NOTA_FISCAL NF"
          "  LEFT JOIN ZELTA_VEN.ENTIDADE D ON D.ID_ENTIDADE = NF.ID_ENTIDADE_DESTINATARIO"
          " WHERE NF.ID_NOTA_FISCAL = :ID AND NF.SITUACAO = 'A'");
      q.ParamByName("ID")->SetAsFloat(n.id);
      q.Open();
      if (q.IsEmpty()) continue;
      enviarEmailNFe(Campo(q, "CHAVE_ACESSO"), true, Campo(q, "ARQUIVO_NFE"),
                     q.FieldByName("CODIGO_EMPRESA")->AsFloat(), Campo(q, "NOME"),
                     Campo(q, "NUMERO_DOCUMENTO"),
                     q.FieldByName("ID_ENTIDADE")->IsNull()
                         ? 0
                         : q.FieldByName("ID_ENTIDADE")->AsFloat());
    } catch (const rtl::EAbort&) {
      throw;
    } catch (const rtl::Exception& e) {
      exibirLog(e.what(), clRed);
    }
  }
}

void TF_eDoc_Nativo::enviarNFeIndividual(const std::string& idNota, TRetornoManager& retorno) {
  const double id = rtl::StrToFloat(idNota);
  exibirLog("Envio NFe...", clBlack);
  TNFe nfe;
  nfe.id_nota = static_cast<std::int32_t>(id);
  setarSituacaoNFeProcessamento(id);
  montarTX2NFe(nfe);
  rtl::TStringList lote;
  for (const std::string& l : nfe.NFe) lote.Add(l);
  lote.Add("ignorarmodo=true");
  exibirLog("Enviando NFe...aguardando retorno da SEFAZ", clBlack);
  TRetornoRecibo resultado;
  std::string recibo;
  try {
    const std::string xml =
        spdNFe->ConverterLoteParaXml(Junta(lote), edockit::TTipoLayout::lkTXTDataSet, "pl_009");
    const std::string resposta = spdNFe->EnviarNF("1", spdNFe->AssinarNota(xml), false);
    validaException(resposta);
    TRetornoManager envio;
    LerRetornoRecibo(resposta, envio);
    exibirLog("Processando retorno...", clBlack);
    if (envio.situacao != "103") {
      exibirRetornoDocumento(retorno, "NFe");
      return;
    }
    recibo = rtl::Trim(envio.recibo);
    LerRetornoReciboNFe(spdNFe->ConsultarRecibo(recibo), 1, resultado);
  } catch (const rtl::EAbort&) {
    throw;
  } catch (const std::exception& e) {
    throw rtl::Exception(e.what());
  }
  if (resultado.protNFe.empty()) return;
  if (!recibo.empty()) setarReciboNFe(id, recibo);
  setarXMLNFe(id, LeArquivoKit(spdNFe->DiretorioXmlDestinatario,
                               rtl::Trim(nfe.chave_acesso) + "-nfe.xml"));
  tratarRetornoNFe(id, resultado.protNFe.front(), retorno, formaEmissaoSelecionada().descricao);
  atualizarSituacaoNFe(retorno, true);
  exibirRetornoDocumento(retorno, "NFe");
}

void TF_eDoc_Nativo::montarTX2NFe(TNFe& nfe) {
  if (!geradorTX2Kit_) {
    geradorTX2Kit_ = std::make_unique<TGeradorTX2NFe>(Database1());
    geradorTX2Kit_->Log = [this](const std::string& t, TColor c) { exibirLog(t, c); };
    geradorTX2Kit_->SetarDigitacao = [this](double id) { setarSituacaoNFeDigitacao(id); };
    geradorTX2Kit_->ValidarCategoriaNotaEntrada = [this](double id) {
      validarCategoriaNotaEntrada(id);
    };
    geradorTX2Kit_->AmbienteServidor = [this]() {
      return std::string(spdNFe->Ambiente == edockit::TAmbiente::akProducao ? "Produção"
                                                                            : "Homologação");
    };
  }
  // The user's own printer when the preference says so; none otherwise.
  std::string impressora;
  if (Q_UsuarioPreferencias->Active() && !Q_UsuarioPreferencias->IsEmpty() &&
      Campo(*Q_UsuarioPreferencias, "UTILIZA_IMPRESSAO_EDOC") == "1")
    impressora = Campo(*Q_UsuarioPreferencias, "IMPRESSORA");
  geradorTX2Kit_->Ambiente = lblAmbiente->Caption();
  geradorTX2Kit_->Impressora = impressora;
  geradorTX2Kit_->gerarTX2NFe(nfe);
  gravarTX2(nfe);
}

// ------------------------------------------------------------------ answers

void TF_eDoc_Nativo::converterRetornoNFe(const TRetornoManager& resposta,
                                         TRetornoManager& resultado, double idNota) {
  try {
    TRetornoManager r;
    r.id_documento = idNota;
    r.chaveAcesso = rtl::Trim(resposta.chaveAcesso);
    if (!r.chaveAcesso.empty()) {
      r.digitoChaveAcesso = r.chaveAcesso.substr(r.chaveAcesso.size() - 1);
      r.modeloDocumento = rtl::Copy(r.chaveAcesso, 21, 2);
      r.serie_documento = rtl::Copy(r.chaveAcesso, 23, 3);
      r.numero_documento = rtl::Copy(r.chaveAcesso, 26, 9);
      r.formaEmissao = rtl::Copy(r.chaveAcesso, 35, 1);
    }
    r.codigoRetorno = rtl::Trim(resposta.situacao);
    r.descricaoRetorno = resposta.descricaoSituacao;
    r.EPEC = r.modeloDocumento == "55" &&
             (Contem(resposta.descricaoSituacao, " EPEC ") || r.formaEmissao == "4");
    // A status that is not a number is no answer of the authority.
    RetornaSituacaoCStat(static_cast<int>(rtl::StrToInt(r.codigoRetorno)), r.situacao);
    if (!r.situacao.empty()) {
      data::TQuery q(&Database1());
      q.SetSQLText("SELECT SUBSTR(ZELTA_NFE.DESCRICAO_SITUACAO(:S), 1, 100) D FROM DUAL");
      q.ParamByName("S")->SetAsString(r.situacao);
      q.Open();
      r.descricaoSituacao = Campo(q, "D");
    }
    r.protocolo = resposta.protocolo;
    r.protocoloCancelamento = resposta.protocoloCancelamento;
    r.protocoloEncerramento = resposta.protocoloEncerramento;
    r.dataAutorizacao = resposta.dataAutorizacao;
    r.dataCancelamento = resposta.dataCancelamento;
    r.dataEncerramento = resposta.dataEncerramento;
    r.xmlDestinatario = resposta.XML.Text();
    resultado = std::move(r);
  } catch (const rtl::EAbort&) {
    throw;
  } catch (const std::exception& e) {
    throw rtl::Exception(
        std::string(
            "Atenção! O Manager eDoc encontrou problemas com este documento! Verifique! \r") +
        e.what());
  }
}

void TF_eDoc_Nativo::tratarRetornoNFe(double idNota, const TRetornoManager& resposta,
                                      TRetornoManager& resultado, const std::string& forma) {
  try {
    const std::string motivo = rtl::UpperCase(resposta.descricaoSituacao);
    bool registrada = false;
    if (forma == "FS-DA")
      registrada = Contem(motivo, "REGISTRADA") && Contem(motivo, "999");
    else if (forma == "CONTINGENCIA")
      registrada = Contem(motivo, "REGISTRADA");
    else if (forma == "DPEC")
      registrada = Contem(motivo, "DPEC") && Contem(motivo, "124") && Contem(motivo, "RECEBIDO");
    else if (forma == "EPEC")
      registrada = Contem(motivo, "EPEC") && Contem(motivo, "124") &&
                   (Contem(motivo, "RECEBIDO") || Contem(motivo, "ENVIAD"));
    TRetornoManager convertido;
    converterRetornoNFe(resposta, convertido, idNota);
    TRetornoManager r = convertido;
    r.id_documento = idNota;
    if (convertido.EPEC && convertido.codigoRetorno == "468")
      r.descricaoRetorno +=
          "\rPor Favor Aguarde o Compartilhamento do Evento EPEC pela Sefaz Nacional e Realize a "
          "Trasmissão da NFe Novamente.";
    if (registrada) {
      r.codigoRetorno = forma == "FS-DA" || forma == "CONTINGENCIA" ? "999" : "124";
      r.situacao = "P";
      r.descricaoSituacao = "Processamento";
      r.descricaoRetorno = forma == "CONTINGENCIA" ? "MDFe emitido em Contingência"
                                                   : "NFe emitida em Contingência " + forma;
      r.descricaoFormaEmissao = forma;
    }
    resultado = std::move(r);
  } catch (const rtl::EAbort&) {
    throw;
  } catch (const std::exception& e) {
    throw rtl::Exception(
        std::string("Atenção! O Manager eDoc encontrou problemas com esta NFe! Verifique! \r") +
        e.what());
  }
}

void TF_eDoc_Nativo::atualizarSituacaoNFe(const TRetornoManager& r, bool permiteEnvio) {
  const double id = r.id_documento;
  if (r.situacao == "A") {
    setarSituacaoNFeAutorizada(r);
  } else if (r.situacao == "G") {
    setarSituacaoNFeDenegada(id);
  } else if (r.situacao == "C") {
    setarSituacaoNFeCancelada(r.protocoloCancelamento, r.dataCancelamento, r.xmlDestinatario, id);
  } else if (r.situacao == "P") {
    setarSituacaoNFeProcessamento(id);
    validarRegraTransportadora(id);
    if (r.EPEC && permiteEnvio) {
      TRetornoManager reenvio;
      enviarNFeIndividual(rtl::FloatToStr(id), reenvio);
    }
  } else if (r.situacao == "D") {
    setarSituacaoNFeDigitacao(id);
    setarFormaEmissao(id, 1);
  }
}

void TF_eDoc_Nativo::setarXMLNFe(double idNota, const std::string& xml) {
  if (xml.empty()) return;
  try {
    data::TQuery q(&Database1());
    q.SetSQLText("UPDATE ZELTA_NFE.NOTA_FISCAL SET ARQUIVO_NFE = :XML WHERE ID_NOTA_FISCAL = :NOTA");
    q.ParamByName("XML")->SetAsMemo(xml);
    q.ParamByName("NOTA")->SetAsFloat(idNota);
    q.ExecSQL();
  } catch (const rtl::EAbort&) {
    throw;
  } catch (const rtl::Exception& e) {
    throw rtl::Exception(std::string("Problemas ao setar o XML na NFe!\r") + e.what());
  }
}

void TF_eDoc_Nativo::setarReciboNFe(double idNota, const std::string& recibo) {
  if (recibo.empty()) return;
  try {
    ExigeSessaoSemPendencias();
    data::TQuery q(&Database1());
    q.SetSQLText(
        "BEGIN\n"
        "  ZELTA.PKG_RPL.ENABLE_REPLICATION_MODE;\n"
        "  UPDATE ZELTA_NFE.NOTA_FISCAL SET NUMERO_RECIBO = :pNumeroRecibo\n"
        "   WHERE ID_NOTA_FISCAL = :pIdNota;\n"
        "  COMMIT;\n"
        "  ZELTA.PKG_RPL.DISABLE_REPLICATION_MODE;\n"
        "EXCEPTION WHEN OTHERS THEN\n"
        "  ZELTA.PKG_RPL.DISABLE_REPLICATION_MODE;\n"
        "  RAISE;\n"
        "END;");
    q.ParamByName("pNumeroRecibo")->SetAsString(recibo);
    q.ParamByName("pIdNota")->SetAsFloat(idNota);
    q.ExecSQL();
  } catch (const rtl::EAbort&) {
    throw;
  } catch (const rtl::Exception& e) {
    throw rtl::Exception(std::string("Problemas ao setar o recibo na NFe! \r") + e.what());
  }
}

// ------------------------------------------------------------------ resolve

void TF_eDoc_Nativo::resolverNFeFacade(data::TQuery* selecao) {
  RichProgresso->Clear();
  const TFormaEmissao forma = formaEmissaoSelecionada();
  if (forma.codigo != 1 && forma.codigo != 3) {
    MessageDlg("Atenção! Somente é possível utilizar o Resolve no modo Normal!", mtWarning, {mbOK});
    return;
  }
  const std::vector<double> processadas = IdsSelecao(*selecao, "ID_NOTA_FISCAL");
  auto guardaXml = [this](double id, const std::string& chave, const std::string& arquivo) {
    if (!rtl::Trim(arquivo).empty()) return;
    setarXMLNFe(id, LeArquivoKit(spdNFe->DiretorioXmlDestinatario, chave + "-nfe.xml"));
  };
  try {
    bool porLote = false;
    const std::string recibo = rtl::Trim(Campo(*selecao, "NUMERO_RECIBO"));
    if (!recibo.empty() && Campo(*selecao, "SITUACAO") == "P") {
      data::TQuery lote(&Database1());
      lote.SetSQLText(
          "SELECT count(1)over() qtde_nfe, numero_recibo, chave_acesso, id_nota_fiscal, situacao,"
          " arquivo_nfe, numero_documento FROM ZELTA_NFE.NOTA_FISCAL WHERE NUMERO_RECIBO = "
          ":P_RECIBO");
      lote.ParamByName("P_RECIBO")->SetAsString(recibo);
      lote.Open();
      const int quantidade = lote.IsEmpty() ? 0 : static_cast<int>(
                                                      lote.FieldByName("QTDE_NFE")->AsInteger());
      if (quantidade > 1) {
        TRetornoRecibo resultado;
        LerRetornoReciboNFe(spdNFe->ConsultarRecibo(recibo), quantidade, resultado);
        if (resultado.cStat == "104" &&
            MessageDlg("Deseja resolver todos os documentos em \"Processamento\" deste mesmo "
                       "Lote/Recibo?",
                       mtConfirmation, {mbYes, mbNo}) == mrYes) {
          porLote = true;
          for (const TRetornoManager& entrada : resultado.protNFe) {
            const std::string chave = rtl::Trim(entrada.chaveAcesso);
            if (chave.empty() || !lote.Locate("CHAVE_ACESSO", rtl::Variant(chave))) continue;
            if (Campo(lote, "SITUACAO") != "P") continue;
            const double id = lote.FieldByName("ID_NOTA_FISCAL")->AsFloat();
            const std::string arquivo = Campo(lote, "ARQUIVO_NFE");
            TRetornoManager convertido, resolvido;
            try {
              converterRetornoNFe(entrada, convertido, id);
            } catch (const rtl::EAbort&) {
              throw;
            } catch (const rtl::Exception& e) {
              exibirLog(e.what(), clRed);
              continue;
            }
            resolverNFe(id, chave, resolvido, convertido);
            guardaXml(id, chave, arquivo);
          }
        }
      }
    }
    if (!porLote) {
      if (!verificaSelecaoEnvio("R")) return;
      struct TNota {
        double id;
        std::string chave, arquivo;
      };
      std::vector<TNota> notas;
      for (selecao->First(); !selecao->Eof(); selecao->Next()) {
        std::string arquivo;
        data::TQuery q(&Database1());
        q.SetSQLText("SELECT ARQUIVO_NFE FROM ZELTA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = :N");
        q.ParamByName("N")->SetValue(selecao->FieldByName("ID_NOTA_FISCAL")->Value());
        q.Open();
        notas.push_back({selecao->FieldByName("ID_NOTA_FISCAL")->AsFloat(),
                         rtl::Trim(Campo(*selecao, "CHAVE_ACESSO")), Campo(q, "ARQUIVO_NFE")});
      }
      selecao->First();
      for (const TNota& n : notas) {
        if (!n.chave.empty()) {
          exibirLog("Consultando NFe ...", clBlack);
          TRetornoManager consultado, resolvido;
          try {
            consultarNFe(n.chave, consultado, n.id);
          } catch (const rtl::EAbort&) {
            throw;
          } catch (const rtl::Exception& e) {
            exibirLog(e.what(), clRed);
            exibirLog("", clBlack);
            continue;
          }
          resolverNFe(n.id, n.chave, resolvido, consultado);
          guardaXml(n.id, n.chave, n.arquivo);
        } else {
          exibirLog("Resolvendo NFe...", clBlack);
          setarSituacaoNFeDigitacao(n.id);
          exibirLog("NFe Resolvida!!", clBlack);
        }
        exibirLog("", clBlack);
      }
    }
    reselecionarDocumentos(processadas);
    enviarSupplierPayFaturamento();
    solicitarSupplierPayBoletos();
    capturarTransacoesCartao();
    for (double id : processadas) cancelarSupplierPay(id);
  } catch (const rtl::EAbort&) {
    reselecionarDocumentos(processadas);
  } catch (const std::exception& e) {
    reselecionarDocumentos(processadas);
    exibirLog(e.what(), clRed);
  }
}

void TF_eDoc_Nativo::resolverNFe(double idNota, const std::string&, TRetornoManager& resultado,
                                 const TRetornoManager& resposta) {
  try {
    TRetornoManager r = resposta;
    const std::string s = rtl::UpperCase(rtl::Trim(r.situacao));
    if (s.empty() || s == "P" || s == "REGISTRADA" || s == "ENVIADA" || s == "RECEBIDA") {
      exibirLog("Setando parâmetros ...", clBlack);
      exibirLog("Resolvendo NFe...", clBlack);
      // The answer as the authority gave it: its status and reason go through the conversion.
      TRetornoManager original = resposta;
      original.situacao = resposta.codigoRetorno;
      original.descricaoSituacao = resposta.descricaoRetorno;
      original.XML.SetText(resposta.xmlDestinatario);
      tratarRetornoNFe(idNota, original, r, "");
    }
    exibirLog("Processando retorno...", clBlack);
    atualizarSituacaoNFe(r, true);
    exibirRetornoDocumento(r, "NFe");
    resultado = r;
  } catch (const rtl::EAbort&) {
    throw;
  } catch (const std::exception& e) {
    exibirLog(e.what(), clRed);
  }
}

void TF_eDoc_Nativo::consultarNFe(const std::string& chave, TRetornoManager& resultado,
                                  double idNota) {
  const std::string resposta = spdNFe->ConsultarNF(chave);
  TRetornoManager lido;
  try {
    LerRetornoSefaz(resposta, lido);
  } catch (const rtl::EAbort&) {
    throw;
  } catch (const std::exception&) {
    lido = TRetornoManager{};
    if (Contem(resposta, "cStat")) {
      ExtraiTextoEntre(resposta, "<cStat", "</cStat", lido.situacao);
      ExtraiTextoEntre(resposta, "<nProt", "</nProt", lido.protocolo);
      ExtraiTextoEntre(resposta, "<chNFe", "</chNFe", lido.chaveAcesso);
      ExtraiTextoEntre(resposta, "<xMotivo", "</xMotivo", lido.descricaoSituacao);
    }
  }
  converterRetornoNFe(lido, resultado, idNota);
}

// ------------------------------------------------------------------ status and export

void TF_eDoc_Nativo::atualizarStatusServico() {
  if (CodigoPaisEmpresa() == 5860 || !btnAtualizaStatus->Enabled()) return;
  const std::string forma = formaEmissaoSelecionada().descricao;
  if (forma == "FS-DA" || forma == "EPEC") return;
  try {
    btnAtualizaStatus->SetEnabled(false);
    exibirLog("Consultando Status do Serviço...", clBlack);
    verificarStatusServico();
    if (DataServidor() <= spdNFe->VencimentoCertificado()) {
      TimerAtualizaStatus->SetEnabled(spdNFe->ModoOperacao != edockit::TModoOperacao::moEPEC);
      RichProgresso->Clear();
    }
  } catch (const rtl::EAbort&) {
    throw;
  } catch (const std::exception& e) {
    throw rtl::Exception(e.what());
  }
}

bool TF_eDoc_Nativo::exportarXMLNFe(const std::string& chave, const std::string& pasta,
                                    double idNota) {
  if (abaNFSeAtiva()) return TF_eDoc::exportarXMLNFe(chave, pasta, idNota);
  exibirLog("Recuperando XML", clBlack);
  data::TQuery q(&Database1());
  q.SetSQLText(
      "SELECT NUMERO_DOCUMENTO, ARQUIVO_NFE FROM ZELTA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = :ID");
  q.ParamByName("ID")->SetAsFloat(idNota);
  q.Open();
  const std::string xml = Campo(q, "ARQUIVO_NFE");
  if (rtl::Trim(xml).empty()) {
    exibirLog("NF-e " + Campo(q, "NUMERO_DOCUMENTO") +
                  ": não há XML gravado para esta nota; o arquivo não foi gravado.",
              clRed);
    return false;
  }
  validaException(xml);
  std::string destino = pasta;
  if (!destino.empty() && destino.back() != '/') destino += '/';
  std::ofstream out(destino + rtl::Trim(chave) + ".xml", std::ios::binary);
  out << xml;
  if (!out) throw rtl::Exception("Não foi possível gravar o XML em " + destino);
  return true;
}

// ------------------------------------------------------------------ e-mail

void PreencheEmailKit(edockit::TEmailSettings& e, data::TDataSet& q, const std::string& assunto,
                      const std::string& mensagem) {
  e.ServidorSmtp = Campo(q, "SERVIDOR_SMTP");
  const std::string porta = Campo(q, "PORTA_SMTP");
  e.Porta = porta.empty() ? 25 : static_cast<int>(rtl::StrToInt(porta));
  e.Remetente = Campo(q, "EMAIL_REMETENTE");
  e.Usuario = Campo(q, "USUARIO_AUT_SMTP");
  e.Senha = rtl::SecretFromStore(Campo(q, "SENHA_EMAIL"));
  e.Destinatario = Campo(q, "EMAIL");
  e.ComCopia.clear();
  e.ComCopiaOculta.clear();
  e.Assunto = assunto;
  e.Mensagem = mensagem;
}

void TF_eDoc_Nativo::enviarEmailNFe(const std::string& chave, const std::string& nome_dest,
                                    const std::string& numero, double id_entidade_dest) {
  data::TQuery q(&Database1());
  q.SetSQLText(
      "SELECT CODIGO_EMPRESA, ARQUIVO_NFE FROM ZELTA_NFE.NOTA_FISCAL WHERE CHAVE_ACESSO = :CHAVE");
  q.ParamByName("CHAVE")->SetAsString(rtl::Trim(chave));
  q.Open();
  enviarEmailNFe(chave, true, Campo(q, "ARQUIVO_NFE"),
                 q.IsEmpty() ? empresaDocumentos() : q.FieldByName("CODIGO_EMPRESA")->AsFloat(),
                 nome_dest, numero, id_entidade_dest);
}

void TF_eDoc_Nativo::enviarEmailNFe(const std::string& chave, bool exibeLog,
                                    const std::string& xml, double codigoEmpresa,
                                    const std::string& nome_dest, const std::string& numero,
                                    double id_entidade_dest) {
  try {
    const std::string assunto = "NOTA FISCAL ELETRÔNICA : " + numero;
    const std::string corpo = "Segue em anexo o XML e o PDF da Nota Fiscal Eletrônica";
    if (exibeLog) {
      exibirLog("Configurando envio de email...", clBlack);
      exibirLog("Carregando parâmetros...", clBlack);
    }
    data::TQuery q(&Database1());
    q.SetSQLText(
        "SELECT E.EMAIL, P.SERVIDOR_SMTP, P.EMAIL_REMETENTE, P.PORTA_SMTP, P.USUARIO_AUT_SMTP,"
        "       P.SENHA_EMAIL"
        "  FROM ZELTA_VEN.ENTIDADE_EMAIL E, ZELTA_NFE.PARAMETROS P"
        " WHERE E.ID_ENTIDADE = :ENTIDADE AND E.TIPO_MAIL = 'FA'"
        "   AND P.CODIGO_EMPRESA = :EMPRESA AND E.EMAIL IS NOT NULL"
        " GROUP BY E.EMAIL, P.SERVIDOR_SMTP, P.EMAIL_REMETENTE, P.PORTA_SMTP,"
        "          P.USUARIO_AUT_SMTP, P.SENHA_EMAIL"
        " ORDER BY E.EMAIL");
    q.ParamByName("ENTIDADE")->SetAsFloat(id_entidade_dest);
    q.ParamByName("EMPRESA")->SetAsFloat(codigoEmpresa);
    q.Open();
    if (q.IsEmpty()) {
      // No address: no DANFE to lay out either.
      if (exibeLog)
        exibirLog("Não  existe email cadastrado para destinatário: " + nome_dest +
                      ", nota :" + numero,
                  clRed);
      return;
    }
    const std::string pdf = DiretorioTemporario() + rtl::Trim(chave) + ".pdf";
    const std::string arquivoXml = DiretorioTemporario() + rtl::Trim(chave) + ".xml";
    if (Caminho_RTM.empty()) Caminho_RTM = spdNFe->DiretorioTemplates + "Danfe/retrato.rtm";
    {
      std::ofstream out(arquivoXml, std::ios::binary);
      out << xml;
    }
    spdNFe->ExportarDanfe("1", xml, pdf, Caminho_RTM);
    for (; !q.Eof(); q.Next()) {
      if (exibeLog) exibirLog("Enviando email...", clBlack);
      PreencheEmailKit(spdNFe->EmailSettings, q, assunto, corpo);
      spdNFe->EnviarNotaDestinatarioAnexos(pdf, arquivoXml);
      if (exibeLog) {
        exibirLog("Recuperando retorno...", clBlack);
        exibirLog("! Nota: " + numero + " ! Destinatário :" + nome_dest, clGreen);
      }
    }
  } catch (const rtl::EAbort&) {
    throw;
  } catch (const std::exception& e) {
    habilitarBotoes(true, false);
    if (exibeLog) exibirLog(e.what(), clRed);
  }
}
