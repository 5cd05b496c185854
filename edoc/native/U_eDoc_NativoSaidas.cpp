// TF_eDoc_Nativo: what a clerk does with documents already sent, through the kit inside the
// module. The DANFE, DACTE and DAMDFE come from the XML stored on each document: printed on the
// window's printer, or exported as PDF, joined and opened or printed; the XML export and the
// e-mail use the same stored XML. What the authority has not accepted goes to the window's
// conference reports. NFS-e still goes to the document-manager server of the company.
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "documents/U_eDocImpressaoDocumentos.h"
#include "edoc/manager/BlocosEdoc.h"
#include "edoc/manager/CamposConsulta.h"
#include "edoc/manager/SaidasComuns.h"
#include "edoc/manager/VerificacoesEdoc.h"
#include "edoc/native/LeiturasNativas.h"
#include "edoc/native/U_eDoc_Nativo.h"
#include "finance/slips/U_EdocImpressaoBoleto.h"
#include "frame/DataModuleLibrary.h"
#include "frame/routines/Rotinas.h"
#include "frame/routines/U_ZELTA.h"
#include "frame/routines/U_ZELTA_Arquivos.h"
#include "platform/print/ReportRender.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Scrambler.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Dialogs.h"
#include "platform/xml/XmlDom.h"

using namespace vcl;

namespace {

constexpr auto Campo = edoc::CampoAparado;
constexpr auto Inteiro = edoc::CampoInteiro;

// The stored document's XML column (raw), its company and situation, by key.
struct TArmazenado {
  std::string xml, situacao;
  double empresa = 0;
};

TArmazenado LeArmazenado(const char* tabela, const char* coluna, const char* situacao,
                         const char* id, const rtl::Variant& valor) {
  data::TQuery q(&Database1());
  q.SetSQLText(std::string("SELECT ") + coluna + " XML, " + situacao +
               " SITUACAO, CODIGO_EMPRESA FROM " + tabela + " WHERE " + id + " = :ID");
  q.ParamByName("ID")->SetValue(valor);
  q.Open();
  TArmazenado a;
  if (q.IsEmpty()) return a;
  data::TField* x = q.FieldByName("XML");
  a.xml = x->IsNull() ? std::string() : x->AsString();
  a.situacao = Campo(q, "SITUACAO");
  a.empresa =
      q.FieldByName("CODIGO_EMPRESA")->IsNull() ? 0 : q.FieldByName("CODIGO_EMPRESA")->AsFloat();
  return a;
}

std::string SemXml(const std::string& documento, const std::string& acao) {
  return documento + ": não há XML gravado que possa ser lido; " + acao;
}

// semXml: the documents left out because their stored XML does not read (each had its red line).
void AvisoFechamento(const std::string& naoImpressos, int impressos, int semXml) {
  if (naoImpressos.empty() && impressos == 0 && semXml > 0) {
    MessageDlg(
        "Nenhum documento foi impresso! Verifique as mensagens em vermelho no campo "
        "Progresso.",
        mtWarning, {mbOK});
    return;
  }
  if (naoImpressos.empty() && impressos > 0) {
    MessageDlg("Documentos impressos na impressora padrão!", mtInformation, {mbOK});
    return;
  }
  std::string texto = "Os Documentos " + naoImpressos +
                      " não serão impressos pois não se encontram Autorizados, Cancelados ou "
                      "Denegados!";
  if (impressos > 0) texto += "\rOS outros Documentos Selecionados foram impressos!";
  MessageDlg(texto, mtWarning, {mbOK});
}

using saidas::DocumentoDestinado;
using saidas::Junta;
using TBotoes = saidas::TBotoesDesligados;

void GravaArquivo(const std::string& arquivo, const std::string& texto) {
  std::ofstream out(arquivo, std::ios::binary | std::ios::trunc);
  out << texto;
  out.close();
  if (!out) throw rtl::Exception("Não foi possível gravar o arquivo " + arquivo + ".");
}

std::string LeUtf8(const std::string& arquivo) {
  std::ifstream in(arquivo, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  std::string t = s.str();
  if (t.rfind("\xEF\xBB\xBF", 0) == 0) t.erase(0, 3);
  return t;
}

}  // namespace

const std::string& TF_eDoc_Nativo::caminhoRTM() {
  if (Caminho_RTM.empty()) Caminho_RTM = spdNFe->DiretorioTemplates + "Danfe/retrato.rtm";
  return Caminho_RTM;
}

void TF_eDoc_Nativo::configurarServidorNFSe() {
  // The in-process window talks to the server only for NFS-e and the MDF-e driver event: its
  // address comes from the company's e-document parameters, as the server window's does.
  TF_eDoc::setarParametrosEDoc();
}

// ------------------------------------------------------------------ printing

void TF_eDoc_Nativo::imprimeFacade() {
  if (DocumentoDestinado(*this)) {
    TF_eDoc::imprimeFacade();
    return;
  }
  TBotoes botoes(*this);
  const bool mdfe = abaMDFeAtiva();
  if (mdfe || abaCTeAtiva()) {
    data::TQuery* selecao = mdfe ? selecionarMDFe() : selecionarCTe();
    if (selecao->IsEmpty()) {
      MessageDlg("Nenhum Documento Selecionado para ser Impresso!", mtWarning, {mbOK});
      return;
    }
    std::string naoImpressos;
    int impressos = 0, semXml = 0;
    for (selecao->First(); !selecao->Eof(); selecao->Next()) {
      const std::string s = Campo(*selecao, mdfe ? "SITUACAO_MDFE" : "SITUACAO");
      const std::string numero = Campo(*selecao, mdfe ? "NUMERO_MDFE" : "NUMERO_DOCUMENTO");
      const bool imprimivel =
          s == "A" || s == "C" || (mdfe && s == "E") || Inteiro(*selecao, "FORMA_EMISSAO") != 1;
      if (!imprimivel) {
        Junta(naoImpressos, numero);
        continue;
      }
      const TArmazenado a = mdfe ? LeArmazenado("ZELTA_FIS.MDFE", "ARQUIVO_MDFE", "SITUACAO",
                                                "ID_MDFE", selecao->FieldByName("ID_MDFE")->Value())
                                 : LeArmazenado("ZELTA_FIS.CTE", "ARQUIVO_CTE", "SITUACAO",
                                                "ID_CTE", selecao->FieldByName("ID_CTE")->Value());
      const std::optional<std::string> xml = XmlLegivel(a.xml);
      if (!xml) {
        exibirLog(SemXml((mdfe ? "MDF-e " : "CT-e ") + numero, "o documento não foi impresso."),
                  clRed);
        ++semXml;
        continue;
      }
      if (mdfe)
        spdMDFe->ImprimirMDFe(*xml, "", FNomeImpressora);
      else
        spdCTe->ImprimirDACTE(*xml, "", FNomeImpressora);
      ++impressos;
    }
    AvisoFechamento(naoImpressos, impressos, semXml);
    return;
  }
  try {
    LimpaClausulaIn(5);
    data::TQuery* selecao = selecionarNFe();
    if (selecao->IsEmpty()) {
      MessageDlg("Nenhum Documento Selecionado para ser Impresso!", mtWarning, {mbOK});
      return;
    }
    const bool nfse = abaNFSeAtiva();
    if (nfse) configurarServidorNFSe();
    if (!Q_Parametros->Active()) AbreParametrosEmpresa(empresaDocumentos());
    std::string naoImpressos;
    int impressos = 0, semXml = 0;
    std::vector<std::string> arquivos;
    selecao->First();
    const bool pdf = Inteiro(*selecao, "IMPRIME_DOCUMENTO_PDF") != 0;
    for (; !selecao->Eof(); selecao->Next()) {
      const std::string s = Campo(*selecao, "SITUACAO");
      const std::string numero = Campo(*selecao, "NUMERO_DOCUMENTO");
      const std::string chave = Campo(*selecao, "CHAVE_ACESSO");
      const bool imprimivel = s == "A" || Inteiro(*selecao, "FORMA_EMISSAO") != 1;
      if (!imprimivel) {
        if (pdf) {
          InsereClausulaIn(5, selecao->FieldByName("ID_NOTA_FISCAL")->Value());
        } else if (s == "C" && Inteiro(*selecao, "NFE_TARJA_CANCELADA") == 1) {
          InsereClausulaIn(5, selecao->FieldByName("ID_NOTA_FISCAL")->Value());
          ++impressos;
        } else {
          Junta(naoImpressos, numero);
        }
        continue;
      }
      if (nfse) {
        if (pdf)
          arquivos.push_back(
              pdfDocumento(caminhoImpressaoNFSe(*selecao) + "&url=1", numero + ".pdf"));
        else
          validaException(Manager.Get(urlManager(caminhoImpressaoNFSe(*selecao) +
                                                 "&Impressora=" + CodificaURL(std::string()) +
                                                 "&ModoImpressao=Impressora&quantidade=1&Url=0")));
        ++impressos;
        continue;
      }
      const std::optional<std::string> xml = XmlLegivel(Campo(*selecao, "ARQUIVO_NFE"));
      if (!xml) {
        exibirLog(SemXml("NF-e " + numero, "a DANFE não foi impressa."), clRed);
        ++semXml;
        continue;
      }
      if (pdf) {
        const std::string arquivo = GetNomeDiretorioTemp() + NomeArquivoValido(chave) + ".pdf";
        try {
          spdNFe->ExportarDanfe("1", *xml, arquivo, caminhoRTM());
        } catch (const rtl::EAbort&) {
          throw;
        } catch (const std::exception& e) {
          throw rtl::Exception(std::string(" Falha ao obter a DANFE da NFe!\r") + e.what());
        }
        arquivos.push_back(arquivo);
      } else {
        spdNFe->ImprimirDanfe("1", *xml, "", FNomeImpressora);
      }
      ++impressos;
    }
    if (!arquivos.empty()) ImprimeArquivo(unirPDFs(arquivos, "Danfe"));
    AvisoFechamento(naoImpressos, impressos, semXml);
    selecao->Last();
    if (Campo(*selecao, "SITUACAO") == "C" && Inteiro(*selecao, "NFE_TARJA_CANCELADA") == 1) {
      Q_DanfeConferencia->Close();
      Q_DanfeConferencia->Open();
      if (!Q_DanfeConferencia->IsEmpty()) {
        setarTarjaConferencia(true);
        print::ImprimeRelatorio(Relatorio->Prepare(), FNomeImpressora);
      }
    }
  } catch (const rtl::EAbort&) {
    throw;
  } catch (const std::exception& e) {
    exibirLog(rtl::Trim(e.what()), clRed);
  }
}

// ------------------------------------------------------------------ previews

void TF_eDoc_Nativo::previewNFe() {
  if (abaNFSeAtiva()) {
    // NFS-e: the server's PDFs and the service invoices' conference report.
    configurarServidorNFSe();
    TF_eDoc::previewNFe();
    return;
  }
  LimpaClausulaIn(5);
  data::TQuery* selecao = selecionarNFe();
  if (selecao->IsEmpty()) {
    MessageDlg("Nenhum Documento Selecionado para ser Impresso!", mtWarning, {mbOK});
    return;
  }
  try {
    sDanfes.clear();
    exibirLog("Buscando documentos eletrônicos...", clBlack);
    for (selecao->First(); !selecao->Eof(); selecao->Next()) {
      const std::string s = Campo(*selecao, "SITUACAO");
      const std::string numero = Campo(*selecao, "NUMERO_DOCUMENTO");
      if (s != "A" && Inteiro(*selecao, "FORMA_EMISSAO") == 1) {
        InsereClausulaIn(5, selecao->FieldByName("ID_NOTA_FISCAL")->Value());
        continue;
      }
      exibirLog("Realizando download da NF-e " + numero + " ...", clBlack);
      const std::string chave = Campo(*selecao, "CHAVE_ACESSO");
      std::string texto = Campo(*selecao, "ARQUIVO_NFE");
      if (texto.empty() && !chave.empty()) {
        // Authorised, but its XML stayed only in the kit's folder: stored now.
        const std::string arquivo = spdNFe->DiretorioXmlDestinatario + "/" + chave + "-nfe.xml";
        if (std::filesystem::is_regular_file(arquivo)) {
          const std::string lido = LeUtf8(arquivo);
          if (XmlLegivel(lido)) {
            BlocoComCommit(
                "UPDATE ZELTA_NFE.NOTA_FISCAL SET ARQUIVO_NFE = :XML WHERE ID_NOTA_FISCAL = :NOTA",
                {{"XML", rtl::Variant(lido)},
                 {"NOTA", selecao->FieldByName("ID_NOTA_FISCAL")->Value()}},
                "Problemas ao setar o XML na NFe!\r");
            texto = lido;
          }
        }
      }
      const std::optional<std::string> xml = XmlLegivel(texto);
      if (!xml) {
        exibirLog(SemXml("NF-e " + numero, "a DANFE não foi gerada."), clRed);
        continue;
      }
      const std::string destino = GetNomeDiretorioTemp() + NomeArquivoValido(chave) + ".pdf";
      spdNFe->ExportarDanfe("1", *xml, destino, caminhoRTM());
      sDanfes.push_back(destino);
      Application->ProcessMessages();
    }
    if (!sDanfes.empty()) {
      exibirLog("Donwload realizado com sucesso, abrindo arquivo ...", clBlack);
      AbreArquivo(unirPDFs(sDanfes, "Danfe"));
    }
  } catch (const rtl::EAbort&) {
    throw;
  } catch (const std::exception& e) {
    exibirLog(rtl::Trim(e.what()), clRed);
  }
  sDanfes.clear();
  Q_DanfeConferencia->Close();
  Q_DanfeConferencia->Open();
  if (Q_DanfeConferencia->IsEmpty()) return;
  selecao->Last();
  const bool cancelada = Campo(*selecao, "SITUACAO") == "C";
  if (cancelada && Inteiro(*selecao, "NFE_TARJA_CANCELADA") == 0) {
    MessageDlg("ATENÇÃO! Somente é permitido visualizar uma nota que não esteja cancelada!",
               mtWarning, {mbOK});
    return;
  }
  setarTarjaConferencia(cancelada);
  emitirConferencia(*Relatorio, false);
}

void TF_eDoc_Nativo::previewCTe() {
  LimpaClausulaIn(5);
  LimpaClausulaIn(25);
  contadorPaginasDacte = 0;
  data::TQuery* selecao = selecionarCTe();
  if (selecao->IsEmpty()) {
    MessageDlg("Nenhum Documento Selecionado para ser Impresso!", mtWarning, {mbOK});
    return;
  }
  bool conferencia = false, manual = false;
  std::vector<std::string> arquivos;
  try {
    for (selecao->First(); !selecao->Eof(); selecao->Next()) {
      const std::string s = Campo(*selecao, "SITUACAO");
      if (s != "A" && s != "C" && Inteiro(*selecao, "FORMA_EMISSAO") != 5) {
        const bool m = Inteiro(*selecao, "DOCUMENTO_MANUAL") != 0;
        InsereClausulaIn(m ? 25 : 5, selecao->FieldByName("ID_CTE")->Value());
        (m ? manual : conferencia) = true;
        continue;
      }
      const std::string numero = Campo(*selecao, "NUMERO_DOCUMENTO");
      const TArmazenado a = LeArmazenado("ZELTA_FIS.CTE", "ARQUIVO_CTE", "SITUACAO", "ID_CTE",
                                         selecao->FieldByName("ID_CTE")->Value());
      const std::optional<std::string> xml = XmlLegivel(a.xml);
      if (!xml) {
        exibirLog(SemXml("CT-e " + numero, "o DACTE não foi gerado."), clRed);
        continue;
      }
      const std::string destino =
          GetNomeDiretorioTemp() + NomeArquivoValido(Campo(*selecao, "CHAVE_ACESSO")) + ".pdf";
      spdCTe->ExportarDACTEParaPDF(*xml, "", destino, true);
      arquivos.push_back(destino);
    }
    if (!arquivos.empty()) AbreArquivo(unirPDFs(arquivos, "Dactes"));
  } catch (const rtl::EAbort&) {
    throw;
  } catch (const std::exception& e) {
    exibirLog(rtl::Trim(e.what()), clRed);
  }
  for (const auto& [m, tem] : {std::pair{0, conferencia}, std::pair{1, manual}}) {
    if (!tem) continue;
    Q_DacteConferencia->Close();
    Q_DacteConferencia->ParamByName("manual")->SetAsInteger(m);
    Q_DacteConferencia->Open();
    contadorPaginasDacte = 0;
    if (!Q_DacteConferencia->IsEmpty())
      emitirConferencia(m == 0 ? *DacteConferencia : *ppRCT, false);
  }
}

std::string TF_eDoc_Nativo::pdfPreviewMDFe(data::TQuery& selecao) {
  const TArmazenado a = LeArmazenado("ZELTA_FIS.MDFE", "ARQUIVO_MDFE", "SITUACAO", "ID_MDFE",
                                     selecao.FieldByName("ID_MDFE")->Value());
  const std::optional<std::string> xml = XmlLegivel(a.xml);
  if (!xml) {
    exibirLog(SemXml("MDF-e " + Campo(selecao, "NUMERO_MDFE"), "o DAMDFE não foi gerado."), clRed);
    return {};
  }
  const std::string destino =
      GetNomeDiretorioTemp() + NomeArquivoValido(Campo(selecao, "CHAVE_ACESSO")) + ".pdf";
  spdMDFe->ExportarMDFe(*xml, "", destino);
  return destino;
}

// ------------------------------------------------------------------ XML export

namespace {

// The stored XML of the document of that key written as <key>.xml in the folder; false, after
// a red line, when there is none that reads.
bool ExportaArmazenado(TF_eDoc& f, const char* tabela, const char* coluna,
                       const std::string& documento, const std::string& chave,
                       const std::string& pasta) {
  f.exibirLog("Recuperando XML", clBlack);
  if (chave.empty() || ApenasDigitos(chave) != chave)
    throw rtl::Exception("Chave de acesso inválida: " + chave);
  const TArmazenado a =
      LeArmazenado(tabela, coluna, "SITUACAO", "CHAVE_ACESSO", rtl::Variant(chave));
  const std::optional<std::string> xml = XmlLegivel(a.xml);
  if (!xml) {
    f.exibirLog(SemXml(documento + " " + chave, "o arquivo não foi gravado."), clRed);
    return false;
  }
  f.validaException(*xml);
  GravaArquivo(pasta + "/" + chave + ".xml", *xml);
  return true;
}

}  // namespace

bool TF_eDoc_Nativo::exportarXMLCTe(const std::string& chave, const std::string& pasta) {
  try {
    return ExportaArmazenado(*this, "ZELTA_FIS.CTE", "ARQUIVO_CTE", "CT-e", chave, pasta);
  } catch (const rtl::EAbort&) {
    throw;
  } catch (const rtl::Exception& e) {
    MessageDlg(std::string("Problemas ao exportar XML!\r") + e.what(), mtError, {mbOK});
    habilitarBotoes(true, false);
    throw rtl::Exception(std::string("Problemas ao exportar XML!\r") + e.what());
  }
}

bool TF_eDoc_Nativo::exportarXMLMDFe(const std::string& chave, const std::string& pasta) {
  try {
    return ExportaArmazenado(*this, "ZELTA_FIS.MDFE", "ARQUIVO_MDFE", "MDF-e", chave, pasta);
  } catch (const rtl::EAbort&) {
    throw;
  } catch (const rtl::Exception& e) {
    MessageDlg(std::string("Problemas ao exportar XML!\r") + e.what(), mtError, {mbOK});
    habilitarBotoes(true, false);
    throw rtl::Exception(e.what());
  }
}

// ------------------------------------------------------------------ e-mail

void TF_eDoc_Nativo::reenviarEmailFacade() {
  if (abaNFSeAtiva()) configurarServidorNFSe();
  TF_eDoc::reenviarEmailFacade();
}

void TF_eDoc_Nativo::reenviarBoletosNFe(data::TQuery* selecao) {
  RichProgresso->Clear();
  TBotoes botoes(*this);
  gerarBoletosNotas(selecao, opReenviar);
}

void TF_eDoc_Nativo::gerenciaReenvioEmailsCte(data::TQuery* selecao,
                                              bool pEnviandoAposAutorizacao) {
  struct Restaura {
    bool& flag;
    bool antes;
    ~Restaura() { flag = antes; }
  } restaura{enviandoAposAutorizacao_, enviandoAposAutorizacao_};
  enviandoAposAutorizacao_ = pEnviandoAposAutorizacao;
  TF_eDoc::gerenciaReenvioEmailsCte(selecao);
}

void TF_eDoc_Nativo::enviarEmailCTe(const std::string& chave, const std::string& nome,
                                    const std::string& numero, double entidade) {
  const bool log = !enviandoAposAutorizacao_;
  try {
    const TArmazenado a = LeArmazenado("ZELTA_FIS.CTE", "ARQUIVO_CTE", "SITUACAO", "CHAVE_ACESSO",
                                       rtl::Variant(chave));
    // Right after an authorisation only what the authority authorised is mailed.
    if (enviandoAposAutorizacao_ && a.situacao != "A") return;
    const std::optional<std::string> xml = XmlLegivel(a.xml);
    if (!xml) {
      if (log) exibirLog(SemXml("CT-e " + numero, "o e-mail não foi enviado."), clRed);
      return;
    }
    if (chave.empty() || ApenasDigitos(chave) != chave)
      throw rtl::Exception("Chave de acesso inválida: " + chave);
    const std::string arquivoXml = GetNomeDiretorioTemp() + chave + ".xml";
    const std::string arquivoPdf = GetNomeDiretorioTemp() + chave + ".pdf";
    GravaArquivo(arquivoXml, *xml);
    spdCTe->ExportarDACTEParaPDF(*xml, "", arquivoPdf, true);
    if (log) {
      exibirLog("Configurando envio de email...", clBlack);
      exibirLog("Carregando parâmetros...", clBlack);
    }
    data::TQuery q(&Database1());
    q.SetSQLText(
        "SELECT E.EMAIL, P.SERVIDOR_SMTP, P.EMAIL_REMETENTE, P.PORTA_SMTP, P.USUARIO_AUT_SMTP,"
        "       P.SENHA_EMAIL, E.ID_ENTIDADE_EMAIL"
        "  FROM ZELTA_VEN.ENTIDADE_EMAIL E, ZELTA_NFE.PARAMETROS P"
        " WHERE E.ID_ENTIDADE = :ENTIDADE AND E.TIPO_MAIL = 'FA'"
        "   AND P.CODIGO_EMPRESA = :EMPRESA AND TRIM(E.EMAIL) IS NOT NULL"
        " ORDER BY E.ID_ENTIDADE_EMAIL");
    q.ParamByName("ENTIDADE")->SetAsFloat(entidade);
    q.ParamByName("EMPRESA")->SetAsFloat(a.empresa != 0 ? a.empresa : empresaDocumentos());
    q.Open();
    if (q.IsEmpty()) {
      if (log)
        exibirLog("Não existe email cadastrado para destinatário: " + nome + ", cte :" + numero,
                  clRed);
      return;
    }
    for (; !q.Eof(); q.Next()) {
      if (log) exibirLog("Enviando email...", clBlack);
      PreencheEmailKit(spdCTe->EmailSettings, q,
                       "Envio de Conhecimento Transporte Eletrônico CT-e: " + numero,
                       "Segue em anexo o XML e o PDF do Conhecimento Transporte Eletrônico");
      spdCTe->EnviarConhecimentoTomadorAnexos(arquivoXml, arquivoPdf);
      if (log) {
        exibirLog("Recuperando retorno...", clBlack);
        exibirLog("! CTe: " + numero + " ! Destinatário :" + nome, clGreen);
      } else {
        exibirLog("", clBlack);
      }
    }
  } catch (const rtl::EAbort&) {
    throw;
  } catch (const std::exception& e) {
    habilitarBotoes(true, false);
    if (log) exibirLog(e.what(), clRed);
  }
}

void TF_eDoc_Nativo::verificaSelecaoReenviarEmailMDFe(data::TQuery* selecao,
                                                      bool pEnviandoAposAutorizacao) {
  if (!pEnviandoAposAutorizacao) TF_eDoc::verificaSelecaoReenviarEmailMDFe(selecao);
}

void TF_eDoc_Nativo::gerenciaReenvioEmailsMDFe(data::TQuery* selecao,
                                               bool pEnviandoAposAutorizacao) {
  struct TLinha {
    std::string chave, numero;
    double id;
  };
  std::vector<TLinha> linhas;
  for (selecao->First(); !selecao->Eof(); selecao->Next())
    linhas.push_back({rtl::Trim(Campo(*selecao, "CHAVE_ACESSO")), Campo(*selecao, "NUMERO_MDFE"),
                      selecao->FieldByName("ID_MDFE")->AsFloat()});
  for (const TLinha& l : linhas) {
    // The row as it is now: the send has just changed it.
    const TArmazenado a =
        LeArmazenado("ZELTA_FIS.MDFE", "ARQUIVO_MDFE", "SITUACAO", "ID_MDFE", rtl::Variant(l.id));
    if (pEnviandoAposAutorizacao && a.situacao != "A") continue;
    rtl::TStringList xml;
    xml.SetText(a.xml);
    enviarEmailMDFe(l.chave, l.id, !pEnviandoAposAutorizacao, xml, a.empresa, l.numero);
  }
}

void TF_eDoc_Nativo::enviarEmailMDFe(const std::string& chave, double id,
                                     const std::string& numero) {
  const TArmazenado a =
      LeArmazenado("ZELTA_FIS.MDFE", "ARQUIVO_MDFE", "SITUACAO", "ID_MDFE", rtl::Variant(id));
  rtl::TStringList xml;
  xml.SetText(a.xml);
  enviarEmailMDFe(chave, id, true, xml, a.empresa, numero);
}

void TF_eDoc_Nativo::enviarEmailMDFe(const std::string& chave, double id, bool exibeLog,
                                     const rtl::TStringList& xml, double codigoEmpresa,
                                     const std::string& numero) {
  const std::string texto = xml.Text();
  if (rtl::Trim(texto).empty()) {
    if (exibeLog) exibirLog(SemXml("MDF-e " + numero, "o e-mail não foi enviado."), clRed);
    return;
  }
  if (chave.empty() || ApenasDigitos(chave) != chave)
    throw rtl::Exception("Chave de acesso inválida: " + chave);
  // Writing the files and making the DAMDFE are not caught here: they end the run.
  const std::string arquivoXml = GetNomeDiretorioTemp() + chave + ".xml";
  const std::string arquivoPdf = GetNomeDiretorioTemp() + chave + ".pdf";
  GravaArquivo(arquivoXml, texto);
  spdMDFe->ExportarMDFe(texto, "", arquivoPdf);
  const std::string assunto = "Envio de Manifesto Eletrônico de Documentos Fiscais";
  const std::string mensagem =
      "Segue em anexo o XML e o PDF do Manifesto Eletrônico de Documentos Fiscais";
  if (exibeLog) {
    exibirLog("Configurando envio de email...", clBlack);
    exibirLog("Carregando parâmetros...", clBlack);
  }
  try {
    data::TQuery q(&Database1());
    q.SetSQLText(
        "SELECT A.EMAIL, P.SERVIDOR_SMTP, P.EMAIL_REMETENTE, P.PORTA_SMTP, P.USUARIO_AUT_SMTP,"
        "       P.SENHA_EMAIL"
        "  FROM (" +
        std::string(sqlEmailsMDFe()) +
        ") A, ZELTA_NFE.PARAMETROS P"
        " WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA"
        " ORDER BY A.EMAIL");
    q.ParamByName("ID_MDFE")->SetAsFloat(id);
    q.ParamByName("CODIGO_EMPRESA")
        ->SetAsFloat(codigoEmpresa != 0 ? codigoEmpresa : empresaDocumentos());
    q.Open();
    for (; !q.Eof(); q.Next()) {
      const std::string email = Campo(q, "EMAIL");
      if (exibeLog) exibirLog("Enviando email...", clBlack);
      PreencheEmailKit(spdMDFe->EmailSettings, q, assunto, mensagem);
      spdMDFe->EnviaEmailXMLMDFe(arquivoXml, arquivoPdf, email);
      if (exibeLog) {
        exibirLog("Recuperando retorno...", clBlack);
        exibirLog("! MDFe: " + numero + " ! Destinatário :" + email, clGreen);
      }
    }
  } catch (const rtl::EAbort&) {
    throw;
  } catch (const std::exception& e) {
    habilitarBotoes(true, false);
    if (exibeLog) exibirLog(e.what(), clRed);
  }
}

// ------------------------------------------------------------------ documents button

std::string TF_eDoc_Nativo::tipoRemessaContaPadrao() {
  data::TQuery q(&Database1());
  q.SetSQLText(
      "SELECT MAX(CC.ID_CONTA_PLUGBOLETO) PLUG FROM ZELTA_FIN.PARAMETROS P"
      "  JOIN ZELTA_FIN.CONTA_CORRENTE CC"
      "    ON CC.SEQUENCIAL_CONTA_CORRENTE = P.SEQ_CONTA_CORRENTE_DEFAULT"
      " WHERE P.CODIGO_EMPRESA = :E");
  q.ParamByName("E")->SetAsFloat(empresaDocumentos());
  q.Open();
  if (!Campo(q, "PLUG").empty()) return "PG";
  return TF_eDoc::tipoRemessaContaPadrao();
}

void TF_eDoc_Nativo::btnDocumentosClick(TObject* Sender) {
  const std::string remessa = tipoRemessaContaPadrao();
  if (remessa == "PM" || remessa == "PA" || remessa == "PG") {
    // The slips are registered with the bank-slip service, which prints them.
    incluirBoletosPlugBoleto();
    return;
  }
  if (remessa != "SM") return;
  if (abaCTeAtiva() || abaMDFeAtiva()) {
    TBotoes botoes(*this);
    LimpaClausulaIn(16);
    try {
      data::TQuery* selecao = selecionarCTe();
      for (selecao->First(); !selecao->Eof(); selecao->Next())
        InsereClausulaIn(16, selecao->FieldByName("ID_CTE")->Value());
    } catch (const rtl::EAbort&) {
    } catch (const rtl::Exception&) {
      // The dialog gets the CT-e inserted so far.
    }
    MostraDocumentosCTe(*this);
    geraNotaEntradaCartaFrete();
    return;
  }
  TF_eDoc::btnDocumentosClick(Sender);
}

// ------------------------------------------------------------------ NFS-e

void TF_eDoc_Nativo::enviarNFSeFacade() {
  configurarServidorNFSe();
  TF_eDoc::enviarNFSeFacade();
  // The slips of what the server authorised, by the remittance type of the default account.
  try {
    gerarBoletosDocumentos(selecionarNFSe());
  } catch (const rtl::EAbort&) {
  } catch (const std::exception& e) {
    exibirLog(e.what(), clRed);
  }
}

void TF_eDoc_Nativo::resolverNFSeFacade() {
  configurarServidorNFSe();
  TF_eDoc::resolverNFSeFacade();
}

void TF_eDoc_Nativo::adicionarImpressoraTX2(TNFe& nfe) {
  if (!Q_UsuarioPreferencias->Active() || Q_UsuarioPreferencias->IsEmpty()) return;
  const int utiliza = Inteiro(*Q_UsuarioPreferencias, "UTILIZA_IMPRESSAO_EDOC");
  if (utiliza == 0 || utiliza == 1) return;
  const std::string impressora = Campo(*Q_UsuarioPreferencias, "IMPRESSORA");
  if (!impressora.empty()) nfe.NFe.Add("IMPRESSORA=" + impressora);
}
