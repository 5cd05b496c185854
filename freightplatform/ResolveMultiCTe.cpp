// "Resolve" of the freight-platform load window: the NF-e files still to attach, the CT-e and
// MDF-e the platform has for the load (or the cancellation in progress), then each authorised
// CT-e the company does not know yet booked as an inbound freight note; and the stored PDFs.
#include <fstream>

#include "freightplatform/ConsultasMultiCTe.h"
#include "freightplatform/IntegracaoMultiCTe.h"
#include "freightplatform/WSCTe.h"
#include "freightplatform/WSMDFe.h"
#include "frame/routines/U_ZELTA_Arquivos.h"
#include "platform/net/Base64.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/SysUtils.h"
#include "xmlbind/procCTe_v200.h"

namespace multicte {

namespace {

constexpr TCorLinha kPreto = TCorLinha::Preto;
constexpr TCorLinha kVerde = TCorLinha::Verde;
constexpr TCorLinha kVermelho = TCorLinha::Vermelho;

std::string Texto(const data::TDataSet& ds, const char* campo) {
  return ds.FieldByName(campo)->Value().AsString();
}

std::int64_t Inteiro(const data::TDataSet& ds, const char* campo) {
  const rtl::Variant& v = ds.FieldByName(campo)->Value();
  return v.IsNull() ? 0 : v.AsInteger();
}

std::string Falha(int codigo, const std::string& mensagem) {
  return "Código Retorno: " + std::to_string(codigo) + " Mensagem: " + mensagem;
}

std::string MensagemLog(int codigo, const std::string& mensagem) {
  return std::to_string(codigo) + " - " + mensagem;
}

std::string MensagemSucesso(int codigo, const std::string& mensagem) {
  return std::to_string(codigo) + " - " +
         (mensagem.empty() ? std::string("Integração realizada com sucesso!") : mensagem);
}

// The platform's date text read in the session's format, its day only.
rtl::Variant Dia(const std::string& texto, const char* documento) {
  const std::string t = rtl::Trim(texto);
  if (t.empty()) return rtl::Variant();
  try {
    return rtl::Variant(rtl::DateOf(rtl::StrToDateTime(t)));
  } catch (const std::exception&) {
    throw rtl::Exception(std::string("A data de emissão do ") + documento +
                         " informada pela plataforma (" + t + ") não é uma data válida.");
  }
}

rtl::Bytes Pdf(const std::string& base64, const char* documento) {
  try {
    const std::string b = net::Base64Decode(base64);
    return rtl::Bytes(b.begin(), b.end());
  } catch (const std::exception&) {
    throw rtl::Exception(std::string("O PDF do ") + documento +
                         " devolvido pela plataforma não pôde ser lido.");
  }
}

// Runs at the end of the scope, however it is left; its own failure is not the caller's.
struct AoFim {
  std::function<void()> f;
  ~AoFim() {
    try {
      if (f) f();
    } catch (const std::exception&) {
    }
  }
};

constexpr const char* kSemResultado = " (a resposta da plataforma não trouxe o resultado)";

// The page's rows, no more than the total it declares.
template <class Pagina>
size_t Quantos(const Pagina& pagina, size_t itens) {
  if (pagina.NumeroTotalDeRegistro_Specified() && pagina.NumeroTotalDeRegistro() >= 0)
    return std::min(itens, static_cast<size_t>(pagina.NumeroTotalDeRegistro()));
  return itens;
}

}  // namespace

void TIntegracaoMultiCTe::Resolve() {
  ParteDaPlataforma();
  ImportaCTes();
}

void TIntegracaoMultiCTe::ParteDaPlataforma() {
  try {
    if (SituacaoCancelamento() == "E") {
      ConsultarCancelamento(ProtocoloCarga());
      return;
    }
    AbreNotasFiscais();
    for (Q_NotasFiscais.First(); !Q_NotasFiscais.Eof(); Q_NotasFiscais.Next()) {
      const std::string situacao = Texto(Q_NotasFiscais, "SITUACAO");
      if (situacao != "A" && situacao != "T") continue;
      // Only an order registered on the platform has a file to attach.
      data::TField* integrado = Q_NotasFiscais.FieldByName("INTEGRADO");
      if (integrado->IsNull() || integrado->AsInteger() != 0) continue;
      const std::int64_t pedido = Inteiro(Q_NotasFiscais, "SEQUENCIAL_PEDIDO");
      std::unique_ptr<servicos::TokenNF2> token =
          EnviarXMLNFe(pedido, Inteiro(Q_NotasFiscais, "ID_NOTA_FISCAL"));
      servicos::Protocolos4 protocolos;
      protocolos.Set_protocoloIntegracaoCarga(
          static_cast<int32_t>(Inteiro(Q_NotasFiscais, "PROTOCOLO_INTEGRACAO_CARGA")));
      protocolos.Set_protocoloIntegracaoPedido(
          static_cast<int32_t>(Inteiro(Q_NotasFiscais, "PROTOCOLO_INTEGRACAO")));
      IntegrarTokenNFe(protocolos, *token, pedido);
    }
    BaixarCTesDaCarga();
    BaixarMDFesDaCarga();
  } catch (const std::exception& e) {
    Linha("", kPreto);
    Linha(std::string("Erro ao resolver a Carga. (\r\n") + e.what() + "\r\n)", kVermelho);
  }
}

void TIntegracaoMultiCTe::ConfereBusca(const std::string& operacao, const std::string& documentos,
                                       std::int64_t protocolo, int codigo,
                                       const std::string& mensagem, bool comPagina) {
  const std::string descricao = operacao + ": Romaneio(" + Romaneio() + ") Protocolo Integracao (" +
                                std::to_string(protocolo) + ")";
  const bool recusado = codigo < 0 || codigo > 299;
  if (recusado || !comPagina) {
    GravaLog(operacao, Romaneio(), true, MensagemLog(codigo, mensagem), descricao);
    throw rtl::Exception(Falha(codigo, mensagem) + (recusado ? "" : kSemResultado));
  }
  troca_.resposta.clear();
  GravaLog(operacao, Romaneio(), false, MensagemSucesso(codigo, mensagem), descricao);
  Linha("Busca de " + documentos + " por Carga realizada com sucesso!", kVerde);
  Linha("", kPreto);
}

void TIntegracaoMultiCTe::BaixarCTesDaCarga() {
  AoFim atualiza{Atualiza};
  Linha("Iniciando Busca de CTEs por Carga.", kPreto);
  Linha("", kPreto);
  const std::int64_t protocolo = ProtocoloCarga();
  auto proxy = NewCTeServiceProxy(false, UrlServico(2), NovoTransporte());
  auto r = proxy->BuscarCTesPorCarga(static_cast<int32_t>(protocolo),
                                     servicos::TipoDocumentoRetorno::Todos, 0,
                                     Q_NotasFiscais.RecordCount());
  const auto* pagina = r->Objeto();
  ConfereBusca("BuscarCTesPorCarga", "CTEs", protocolo, r->CodigoMensagem(), r->Mensagem(),
               pagina != nullptr);
  const auto itens = pagina->Itens();
  const size_t quantos = Quantos(*pagina, itens.size());
  data::TQuery q(&sessao_);
  q.SetSQLText(
      "UPDATE ZELTA_VEN.ITEM_MULTICTE SET CTE_NUMERO = :CTE_NUMERO, CTE_SERIE = :CTE_SERIE,"
      " CTE_CHAVE_ACESSO = :CTE_CHAVE_ACESSO, CTE_DATA_EMISSAO = :CTE_DATA_EMISSAO,"
      " CTE_SITUACAO = :CTE_SITUACAO, CTE_XML = :CTE_XML, CTE_PDF = :CTE_PDF"
      " WHERE PROTOCOLO_INTEGRACAO = :PROTOCOLO_INTEGRACAO");
  for (size_t i = 0; i < quantos; ++i) {
    const cargas::CTe4& cte = *itens[i];
    const std::vector<int32_t>& pedidos = cte.ProtocolosDePedidos();
    if (pedidos.empty()) continue;
    q.ParamByName("CTE_NUMERO")->SetAsInteger(cte.Numero());
    q.ParamByName("CTE_SERIE")->SetAsInteger(cte.Serie());
    q.ParamByName("CTE_CHAVE_ACESSO")->SetAsString(cte.Chave());
    q.ParamByName("CTE_DATA_EMISSAO")->SetValue(Dia(cte.DataEmissao(), "CTe"));
    // A CT-e the platform leaves without its situation is not taken as authorised.
    q.ParamByName("CTE_SITUACAO")
        ->SetAsString(cte.SituacaoCTeSefaz_Specified() ? LetraSituacaoCTe(cte.SituacaoCTeSefaz())
                                                       : "P");
    q.ParamByName("CTE_XML")->SetAsMemo(cte.XML());
    q.ParamByName("CTE_PDF")->SetAsBlob(Pdf(cte.PDF(), "CTe"));
    q.ParamByName("PROTOCOLO_INTEGRACAO")->SetAsInteger(pedidos.front());
    q.ExecSQL();
  }
}

void TIntegracaoMultiCTe::BaixarMDFesDaCarga() {
  AoFim atualiza{Atualiza};
  Linha("Iniciando Busca de MDFes por Carga.", kPreto);
  Linha("", kPreto);
  const std::int64_t protocolo = ProtocoloCarga();
  auto proxy = NewMDFeServiceProxy(false, UrlServico(3), NovoTransporte());
  auto r = proxy->BuscarMDFesPorCarga(static_cast<int32_t>(protocolo),
                                      servicos::TipoDocumentoRetorno::PDF, 0,
                                      Q_NotasFiscais.RecordCount());
  const auto* pagina = r->Objeto();
  ConfereBusca("BuscarMDFesPorCarga", "MDFes", protocolo, r->CodigoMensagem(), r->Mensagem(),
               pagina != nullptr);
  const auto itens = pagina->Itens();
  const size_t quantos = Quantos(*pagina, itens.size());
  data::TQuery q(&sessao_);
  q.SetSQLText(
      "UPDATE ZELTA_VEN.ROMANEIO_MULTICTE SET MDFE_NUMERO = :MDFE_NUMERO,"
      " MDFE_SERIE = :MDFE_SERIE, MDFE_CHAVE_ACESSO = :MDFE_CHAVE_ACESSO,"
      " MDFE_DATA_EMISSAO = :MDFE_DATA_EMISSAO, MDFE_SITUACAO = :MDFE_SITUACAO,"
      " MDFE_PDF = :MDFE_PDF"
      " WHERE SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO"
      " AND PROTOCOLO_INTEGRACAO = :PROTOCOLO_INTEGRACAO");
  // With several MDF-e the last one of the page stays.
  for (size_t i = 0; i < quantos; ++i) {
    const servicos::MDFe2& mdfe = *itens[i];
    q.ParamByName("MDFE_NUMERO")->SetAsInteger(mdfe.Numero());
    q.ParamByName("MDFE_SERIE")->SetAsInteger(mdfe.Serie());
    q.ParamByName("MDFE_CHAVE_ACESSO")->SetAsString(mdfe.Chave());
    q.ParamByName("MDFE_DATA_EMISSAO")->SetValue(Dia(mdfe.DataEmissao(), "MDFe"));
    q.ParamByName("MDFE_SITUACAO")->SetAsString(LetraSituacaoMDFe(mdfe.StatusMDFe()));
    q.ParamByName("MDFE_PDF")->SetAsBlob(Pdf(mdfe.PDF(), "MDFe"));
    q.ParamByName("SEQUENCIAL_ROMANEIO")->SetAsInteger(SequencialRomaneio);
    q.ParamByName("PROTOCOLO_INTEGRACAO")->SetAsInteger(protocolo);
    q.ExecSQL();
  }
}

// ------------------------------------------------------------------ the import part

std::string TIntegracaoMultiCTe::ConfiguracaoImportacao() {
  if (!ImpostoEntradaAutomatico(sessao_))
    return "É necessário ativar as Regras de Imposto Automático para realizar a importação do "
           "Multi Cte";
  const rtl::Variant emissao = Q_NotasFiscais.FieldByName("CTE_DATA_EMISSAO")->Value();
  const rtl::TDateTime diaEmissao =
      emissao.IsNull() ? rtl::TDateTime() : rtl::DateOf(emissao.AsDateTime());
  if (diaEmissao < rtl::DateOf(InicioImpostoEntradaAutomatico(sessao_).AsDateTime()))
    return "Data de Emissão é \"anterior\" a data de ativação das Regras de Imposto Automático";
  Q_ParametroMultiCte.Close();
  Q_ParametroMultiCte.ParamByName("codigo_empresa")
      ->SetValue(Q_Romaneio.FieldByName("CODIGO_EMPRESA")->Value());
  Q_ParametroMultiCte.Open();
  const bool semParametros = Q_ParametroMultiCte.IsEmpty();
  id_categoria_MultiCTe = semParametros ? 0 : Inteiro(Q_ParametroMultiCte, "MULTICTE_CATEGORIA");
  if (id_categoria_MultiCTe == 0)
    return "Não foi configurado uma \"Categoria de Entrada\" para a importação do Multi Cte!\r"
           "Verifique em: Parâmetros Módulo de Vendas -> Aba \"Multi CTe\" -> \"Categoria "
           "CTe\".";
  if (Inteiro(Q_ParametroMultiCte, "MULTICTE_CONTA_CONTABIL") == 0)
    return "Não foi configurado uma \"Conta Contábil\" para a importação do Multi Cte!\r"
           "Verifique em: Parâmetros Módulo de Vendas -> Aba \"Multi CTe\" -> Distribuição "
           "Financeira -> \"Conta Contábil\".";
  if (Inteiro(Q_ParametroMultiCte, "POSSUI_CENTRO_CUSTO") == 1 &&
      Inteiro(Q_ParametroMultiCte, "MULTICTE_OBJETO_CUSTO") == 0)
    return "Não foi configurado um \"Objeto de Custo\" para a importação do Multi Cte!\r"
           "Verifique em: Parâmetros Módulo de Vendas -> Aba \"Multi CTe\" -> Distribuição "
           "Financeira -> \"Objeto de Custo\".";
  return "";
}

bool TIntegracaoMultiCTe::ReservaEntrada() {
  const std::string chave = Texto(Q_NotasFiscais, "CTE_CHAVE_ACESSO");
  const rtl::Variant empresa = Q_NotasFiscais.FieldByName("CODIGO_EMPRESA")->Value();
  data::TQuery q(&sessao_);
  // The key is taken in one statement: another workstation's row, committed or not, is the
  // other's booking (the unique key of company and key makes the second insert wait and fail).
  q.SetSQLText(
      "INSERT INTO ZELTA_FIS.MDE_CONSULTARETORNO (ID_MDECONSULTARETORNO, CHAVE, CODIGO_EMPRESA,"
      " DHEMI, TIPO_CONSULTA, SERIE, NNF, SITUACAO_NFE, VALOR_TOTAL, CNPJ_EMITENTE,"
      " NOME_EMITENTE, CIENCIAOPERACAO_CONFIRMADA, XML_DOWNLOAD, XML_EXPORTADO,"
      " ARQUIVO_XML_INVALIDO, CHAVE_IMPORTADAMANUAL, WEBSERVICE_RETORNO, DATA_HORA_CRIACAO)"
      " SELECT ZELTA_FIS.SQ_MDE_CONSULTARETORNO.NEXTVAL, :CHAVE, :CODIGO_EMPRESA, :DHEMI,"
      " 'CTE', :SERIE, :NNF, :SITUACAO_NFE, :VALOR_TOTAL, :CNPJ_EMITENTE, :NOME_EMITENTE,"
      " 'S', 'S', 'S', 'N', 'N', 'Inserção Multi Cte', SYSDATE FROM DUAL"
      " WHERE NOT EXISTS (SELECT 1 FROM ZELTA_FIS.MDE_CONSULTARETORNO M WHERE M.CHAVE = :CHAVE)");
  q.ParamByName("CHAVE")->SetAsString(chave);
  q.ParamByName("CODIGO_EMPRESA")->SetValue(empresa);
  q.ParamByName("DHEMI")->SetValue(Q_NotasFiscais.FieldByName("CTE_DATA_EMISSAO")->Value());
  q.ParamByName("SERIE")->SetValue(Q_NotasFiscais.FieldByName("CTE_SERIE")->Value());
  q.ParamByName("NNF")->SetValue(Q_NotasFiscais.FieldByName("CTE_NUMERO")->Value());
  q.ParamByName("SITUACAO_NFE")->SetValue(Q_NotasFiscais.FieldByName("CTE_SITUACAO")->Value());
  q.ParamByName("VALOR_TOTAL")->SetValue(Q_NotasFiscais.FieldByName("VALOR_TOTAL")->Value());
  const bool remetente = Q_Remetente.Active() && !Q_Remetente.IsEmpty();
  q.ParamByName("CNPJ_EMITENTE")->SetAsString(remetente ? Texto(Q_Remetente, "CNPJ_CPF") : "");
  q.ParamByName("NOME_EMITENTE")->SetAsString(remetente ? Texto(Q_Remetente, "RAZAO_SOCIAL") : "");
  try {
    q.ExecSQL();
  } catch (const data::EDatabaseError&) {
    data::TQuery existe(&sessao_);
    existe.SetSQLText("SELECT COUNT(*) FROM ZELTA_FIS.MDE_CONSULTARETORNO WHERE CHAVE = :CHAVE");
    existe.ParamByName("CHAVE")->SetAsString(chave);
    existe.Open();
    if (existe.Fields()[0]->AsInteger() > 0) return false;
    throw;
  }
  return q.RowsAffected() > 0;
}

void TIntegracaoMultiCTe::ConfirmaEntrada(const std::string& chave, std::int64_t empresa,
                                          std::int64_t nota) {
  data::TQuery q(&sessao_);
  q.SetSQLText(
      "UPDATE ZELTA_FIS.MDE_CONSULTARETORNO SET NOTA_ENTRADA = :NOTA, IMPORTADA = 1"
      " WHERE CHAVE = :CHAVE AND CODIGO_EMPRESA = :EMPRESA");
  q.ParamByName("NOTA")->SetAsInteger(nota);
  q.ParamByName("CHAVE")->SetAsString(chave);
  q.ParamByName("EMPRESA")->SetAsInteger(empresa);
  q.ExecSQL();
}

void TIntegracaoMultiCTe::LiberaEntrada(const std::string& chave, std::int64_t empresa) {
  data::TQuery q(&sessao_);
  q.SetSQLText(
      "DELETE FROM ZELTA_FIS.MDE_CONSULTARETORNO WHERE CHAVE = :CHAVE"
      " AND CODIGO_EMPRESA = :EMPRESA AND NOTA_ENTRADA IS NULL"
      " AND WEBSERVICE_RETORNO = 'Inserção Multi Cte'");
  q.ParamByName("CHAVE")->SetAsString(chave);
  q.ParamByName("EMPRESA")->SetAsInteger(empresa);
  q.ExecSQL();
}

void TIntegracaoMultiCTe::ImportaCTes() {
  AbreNotasFiscais();
  for (Q_NotasFiscais.First(); !Q_NotasFiscais.Eof(); Q_NotasFiscais.Next()) {
    const std::string situacao = Texto(Q_NotasFiscais, "SITUACAO");
    if (situacao != "A" && situacao != "T") continue;
    if (Texto(Q_NotasFiscais, "CTE_SITUACAO") != "A") continue;
    const std::int64_t protocolo = Inteiro(Q_NotasFiscais, "PROTOCOLO_INTEGRACAO");
    const std::string chave = Texto(Q_NotasFiscais, "CTE_CHAVE_ACESSO");
    const std::int64_t empresa = Inteiro(Q_NotasFiscais, "CODIGO_EMPRESA");
    try {
      if (!ReservaEntrada()) continue;  // imported already, or being imported elsewhere
    } catch (const std::exception& e) {
      GravaLogErroMultiCTE(sessao_, protocolo, e.what());
      continue;
    }
    try {
      Linha("Iniciando importação da Nota Fiscal de Entrada.", kPreto);
      Linha("", kPreto);
      GravaLogErroMultiCTE(sessao_, protocolo, "");
      const std::string configuracao = ConfiguracaoImportacao();
      if (!configuracao.empty()) {
        // The settings hold for every CT-e: the import ends here, and the clerk is told.
        GravaLogErroMultiCTE(sessao_, protocolo, configuracao);
        LiberaEntrada(chave, empresa);
        Linha(configuracao, kVermelho);
        Linha("", kPreto);
        return;
      }
      const std::int64_t nota = ImportaXmlMultiCTE(Inteiro(Q_Romaneio, "CODIGO_EMPRESA"), chave,
                                                   Texto(Q_NotasFiscais, "NUMERO_DOCUMENTO"));
      ConfirmaEntrada(chave, empresa, nota);
      Linha("Nota Fiscal de Entrada importada com sucesso.", kVerde);
      Linha("", kPreto);
    } catch (const std::exception& e) {
      // Not booked: the key goes back, so that the next "Resolve" tries it again.
      try {
        GravaLogErroMultiCTE(sessao_, protocolo, e.what());
        LiberaEntrada(chave, empresa);
      } catch (const std::exception&) {
      }
      Linha("Houveram inconsistências na importação da Nota Fiscal de Entrada.", kVermelho);
      Linha("", kPreto);
    }
  }
}

std::int64_t TIntegracaoMultiCTe::ImportaXmlMultiCTE(std::int64_t CodigoEmpresa,
                                                     const std::string& ChaveAcesso,
                                                     const std::string& nNF) {
  (void)nNF;
  Q_ParametrosEDoc.Close();
  Q_ParametrosEDoc.ParamByName("codigo_empresa")->SetAsInteger(CodigoEmpresa);
  Q_ParametrosEDoc.Open();
  codEmpresa = CodigoEmpresa;
  const std::string xml = Texto(Q_NotasFiscais, "CTE_XML");
  if (xml.empty())
    throw rtl::Exception("Erro ao importar XML do CTe: Chave de Acesso: " + ChaveAcesso +
                         " não encontrada!");
  std::string versao;
  try {
    versao = VersaoDocumentoXML(xml, "CTE");
  } catch (const std::exception& e) {
    throw rtl::Exception(std::string("Erro ao importar XML: ") + e.what() +
                         " - Chave de Acesso: " + ChaveAcesso);
  }
  TImportacaoCTe d;
  d.geracao =
      versao == "3.00" || versao == "4.00" ? TGeracaoImportacao::V3 : TGeracaoImportacao::V2;
  d.codigoEmpresa = CodigoEmpresa;
  d.ufEmpresa = Q_ParametrosEDoc.IsEmpty() ? "" : Texto(Q_ParametrosEDoc, "UF");
  d.chaveAcesso = ChaveAcesso;
  d.especie = "CTE";
  d.xml = xml;
  const rtl::Variant emissao = Q_NotasFiscais.FieldByName("CTE_DATA_EMISSAO")->Value();
  d.dataEmissao = emissao.IsNull() ? rtl::TDateTime() : emissao.AsDateTime();
  data::TQuery agora(&sessao_);
  agora.SetSQLText("SELECT SYSDATE FROM DUAL");
  agora.Open();
  d.dataEntrada = rtl::DateOf(agora.Fields()[0]->AsDateTime());
  d.categoriaEntrada = id_categoria_MultiCTe;
  d.conta = Inteiro(Q_ParametroMultiCte, "CONTA");
  d.objetoCusto = Inteiro(Q_ParametroMultiCte, "MULTICTE_OBJETO_CUSTO");
  d.descricaoConta = Texto(Q_ParametroMultiCte, "DESCR_CONTA_CONTABIL_MC");
  d.descricaoObjetoCusto = Texto(Q_ParametroMultiCte, "DESCR_OBJETO_CUSTO_MC");
  if (Importa) return Importa(d);
  const TImportaCTe importa = ImportacaoCTe();
  if (!importa) throw rtl::Exception(kImportacaoIndisponivel);
  return importa(sessao_, nullptr, d);
}

std::string TIntegracaoMultiCTe::VersaoDocumentoXML(const std::string& xml,
                                                    const std::string& tipo) {
  if (tipo == "NFE") {
    std::string versao;
    if (xml.find("versao=\"2.00\"") != std::string::npos) return "2.00";
    if (xml.find("versao=\"3.10\"") != std::string::npos) versao = "3.10";
    if (xml.find("versao=\"4.00\"") != std::string::npos) versao = "4.00";
    return versao;
  }
  xmlbind::TXMLDocument documento;
  try {
    documento.LoadFromXML(xml);
    return procCTe_v200::BindCteProc200(documento)->versao();
  } catch (const std::exception&) {
    throw rtl::Exception("o XML não é um CTe autorizado (cteProc) legível");
  }
}

// ------------------------------------------------------------------ PDFs

std::string TIntegracaoMultiCTe::GerarArquivoPDF(std::int64_t id, TTipoPDF tipo) {
  data::TQuery q(&sessao_);
  q.SetSQLText(tipo == TTipoPDF::CTe
                   ? "SELECT CTE_PDF PDF, 'CTe_' || CTE_NUMERO NOME FROM ZELTA_VEN.ITEM_MULTICTE"
                     " WHERE ID_ITEM_MULTICTE = :ID"
                   : "SELECT MDFE_PDF PDF, 'MDFe_' || MDFE_NUMERO NOME"
                     " FROM ZELTA_VEN.ROMANEIO_MULTICTE WHERE ID_ROMANEIO_MULTICTE = :ID");
  q.ParamByName("ID")->SetAsInteger(id);
  q.Open();
  if (q.IsEmpty()) return "";
  const rtl::Bytes pdf = q.FieldByName("PDF")->AsBytes();
  // A document the platform sent without its PDF has no file to show.
  if (pdf.empty()) return "";
  try {
    const std::string caminho = PastaTemporaria() + rtl::Trim(Texto(q, "NOME")) + ".PDF";
    std::ofstream f(caminho, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(pdf.data()), static_cast<std::streamsize>(pdf.size()));
    f.close();
    if (!f) throw rtl::Exception("não foi possível escrever " + caminho);
    return caminho;
  } catch (const std::exception& e) {
    throw rtl::Exception(std::string("Falha ao gravar o arquivo PDF. ") + e.what());
  }
}

std::string TIntegracaoMultiCTe::ArquivoPDF(TTipoPDF tipo) {
  std::vector<std::string> arquivos;
  if (tipo == TTipoPDF::CTe) {
    if (ContarSelecionados() == 0)
      throw rtl::Exception(
          "Não foi selecionado nenhum CTe para está operação. Por favor selecione ao menos um "
          "CTe");
    for (int i = 0; i < Q_NotasFiscais.RecordCount(); ++i) {
      std::int64_t item = 0;
      {
        data::TRowPeek linha(Q_NotasFiscais, i);
        if (Inteiro(Q_NotasFiscais, "SEL") != 1 || Inteiro(Q_NotasFiscais, "CTE_NUMERO") <= 0)
          continue;
        item = Inteiro(Q_NotasFiscais, "ID_ITEM_MULTICTE");
      }
      const std::string caminho = GerarArquivoPDF(item, TTipoPDF::CTe);
      if (!caminho.empty()) arquivos.push_back(caminho);
    }
  } else {
    const std::string caminho =
        GerarArquivoPDF(Inteiro(Q_Romaneio, "ID_ROMANEIO_MULTICTE"), TTipoPDF::MDFe);
    if (!caminho.empty()) arquivos.push_back(caminho);
  }
  if (arquivos.empty()) throw rtl::Exception("Nenhum arquivo pdf foi gerado.");
  const std::string unido = UnePDF(arquivos, "Merge.pdf", PastaTemporaria());
  if (unido.empty()) throw rtl::Exception("Nenhum arquivo pdf foi gerado.");
  return unido;
}

}  // namespace multicte
