// "Resolve" on the demo load as a clerk presses it: the NF-e files still to attach uploaded and
// attached, the CT-e and MDF-e fetched with their PDFs, each authorised CT-e booked once as an
// inbound freight note (through the import windows' double), with what stops a booking kept on
// the CT-e's row and shown in red; a cancellation in progress consulted instead of the
// platform's documents; two clerks on one load booking each CT-e once; and the PDF buttons.
#include <gtest/gtest.h>

#include <chrono>
#include <set>
#include <fstream>
#include <sstream>
#include <thread>

#include "frame/routines/U_ZELTA_Arquivos.h"
#include "freightplatform/IntegracaoMultiCTe.h"
#include "platform/net/Base64.h"
#include "tests/platform/print/CommandOutput.h"
#include "tests/freightplatform/Gabarito.h"
#include "tests/freightplatform/MultiCTeFixture.h"

namespace {

using namespace testefp;

class Resolve : public MultiCTe {
 protected:
  // The CT-e of each order already fetched and stored, as a previous "Resolve" left them.
  void GuardaCTes(const std::string& situacao = "A") {
    const auto ctes = CTes();
    for (size_t i = 0; i < ctes.size(); ++i)
      Exec(
          "UPDATE ZELTA_VEN.ITEM_MULTICTE SET CTE_NUMERO = :N, CTE_SERIE = 1,"
          " CTE_CHAVE_ACESSO = :C, CTE_DATA_EMISSAO = :D, CTE_SITUACAO = :S, CTE_XML = :X"
          " WHERE PROTOCOLO_INTEGRACAO = :P",
          {{"N", ctes[i].Numero},
           {"C", ctes[i].Chave},
           {"D", Ontem()},
           {"S", situacao},
           {"X", ctes[i].Xml},
           {"P", ctes[i].ProtocolosDePedidos[0]}});
  }
  int Conta(const std::string& sql) { return static_cast<int>(Scalar(sql).AsInteger()); }
  int Entradas() {
    return static_cast<int>(
        Scalar(std::string("SELECT COUNT(*) FROM ZELTA_FIS.MDE_CONSULTARETORNO"
                           " WHERE WEBSERVICE_RETORNO = 'Inserção Multi Cte' AND TIPO_CONSULTA = 'CTE'"
                           "   AND CHAVE IN ") +
                   kChavesDaCarga,
               {{"R", romaneio}})
            .AsInteger());
  }
  // Forgets what the booking left of this load's CT-e.
  void EsqueceEntradas() {
    Exec(std::string("DELETE FROM ZELTA_FIS.MDE_CONSULTARETORNO WHERE CHAVE IN ") + kChavesDaCarga,
         {{"R", romaneio}});
  }
  // Empty when the row holds none.
  std::string LogErros(size_t pedido) {
    const std::string t =
        Texto("SELECT CTE_LOG_ERROS FROM ZELTA_VEN.ITEM_MULTICTE WHERE SEQUENCIAL_PEDIDO = :P",
              {{"P", pedidos[pedido]}});
    return t == "<null>" ? "" : t;
  }
  int Ocorrencias(const std::string& linha) {
    int n = 0;
    for (const std::string& l : Linhas())
      if (l == linha) ++n;
    return n;
  }
  TImportacaoCTeDupla dupla;
};

TEST_F(Resolve, AttachesTheFilesFetchesTheDocumentsAndBooksEachCTeOnce) {
  Registrada();
  AceitaArquivos();
  PaginaCTes(CTes());
  PaginaMDFe();
  Abre();
  ASSERT_TRUE(mc->btnResolveNFe->Enabled());
  EXPECT_FALSE(mc->btnVisualizaCTe->Enabled());
  vcl::UserClick(mc->btnResolveNFe);
  ASSERT_TRUE(erros.empty()) << erros.front();

  // Each file uploaded as the note's XML, then attached to its order with both protocols.
  const auto envios = Chamadas("EnviarArquivoXMLNFe");
  ASSERT_EQ(envios.size(), 3u) << Progresso();
  EXPECT_NE(FakePlataformaFrete::TextoArquivo(envios[0]).find("Supermercado São João Ltda"),
            std::string::npos);
  const auto anexos = Chamadas("IntegrarNotasFiscais");
  ASSERT_EQ(anexos.size(), 3u);
  EXPECT_NE(anexos[1].OperacaoXml().find("protocoloIntegracaoPedido>40212<"), std::string::npos);
  EXPECT_NE(anexos[1].OperacaoXml().find("TOKEN-NF-2"), std::string::npos);
  EXPECT_EQ(Texto("SELECT TOKEN_NF || '/' || INTEGRADO FROM ZELTA_VEN.ITEM_MULTICTE"
                  " WHERE SEQUENCIAL_PEDIDO = :P",
                  {{"P", pedidos[2]}}),
            "TOKEN-NF-3/1");

  // The fetch asks for as many CT-e as the load has notes, from 0; the stored PDFs are the
  // platform's bytes, and the log keeps no reply of a fetch.
  const auto busca = Chamadas("BuscarCTesPorCarga");
  ASSERT_EQ(busca.size(), 1u);
  EXPECT_NE(busca[0].OperacaoXml().find("limite>3<"), std::string::npos);
  const auto ctes = CTes();
  for (size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    data::TQuery q(&db());
    q.SetSQLText(
        "SELECT CTE_NUMERO, CTE_CHAVE_ACESSO, CTE_SITUACAO, CTE_PDF, CTE_DATA_EMISSAO"
        " FROM ZELTA_VEN.ITEM_MULTICTE WHERE SEQUENCIAL_PEDIDO = :P");
    q.ParamByName("P")->SetAsInteger(pedidos[i]);
    q.Open();
    EXPECT_EQ(q.FieldByName("CTE_NUMERO")->AsInteger(), ctes[i].Numero);
    EXPECT_EQ(q.FieldByName("CTE_CHAVE_ACESSO")->AsString(), ctes[i].Chave);
    EXPECT_EQ(q.FieldByName("CTE_SITUACAO")->AsString(), "A");
    const rtl::Bytes pdf = q.FieldByName("CTE_PDF")->AsBytes();
    EXPECT_EQ(std::string(pdf.begin(), pdf.end()), ctes[i].Pdf);
    EXPECT_EQ(q.FieldByName("CTE_DATA_EMISSAO")->AsDateTime().Value, Ontem().Value);
  }
  {
    data::TQuery q(&db());
    q.SetSQLText(
        "SELECT MDFE_NUMERO, MDFE_SITUACAO, MDFE_PDF FROM ZELTA_VEN.ROMANEIO_MULTICTE"
        " WHERE SEQUENCIAL_ROMANEIO = :R");
    q.ParamByName("R")->SetAsInteger(romaneio);
    q.Open();
    EXPECT_EQ(q.FieldByName("MDFE_NUMERO")->AsInteger(), 901);
    EXPECT_EQ(q.FieldByName("MDFE_SITUACAO")->AsString(), "A");
    const rtl::Bytes pdf = q.FieldByName("MDFE_PDF")->AsBytes();
    EXPECT_EQ(std::string(pdf.begin(), pdf.end()),
              testsupport::FakeManagerEdoc::PdfTexto("MDFe 901"));
  }
  EXPECT_EQ(Texto("SELECT NVL(LENGTH(TRIM(JSON_RETORNO)), 0) || '/' || RESOLVE_INTEGRACAO"
                  " FROM ZELTA_MAT.INTEGRACAO_LOG WHERE IDENTIFICADOR LIKE 'BuscarCTesPorCarga%'"),
            "0/0");

  // Booked through the import window of CT-e 3.00 with what the parameters name.
  const auto lancados = dupla.Lancamentos();
  ASSERT_EQ(lancados.size(), 3u) << Progresso();
  for (const auto& l : lancados) {
    EXPECT_EQ(l.dados.geracao, multicte::TGeracaoImportacao::V3);
    EXPECT_EQ(l.dados.codigoEmpresa, 96);
    EXPECT_EQ(l.dados.ufEmpresa, "RS");
    EXPECT_EQ(l.dados.especie, "CTE");
    EXPECT_EQ(l.dados.categoriaEntrada, 96301);
    EXPECT_EQ(l.dados.conta, 3010502);
    EXPECT_EQ(l.dados.objetoCusto, 96301);
    EXPECT_EQ(l.dados.descricaoConta, "Fretes sobre vendas");
    EXPECT_EQ(l.dados.dataEmissao.Value, Ontem().Value);
    EXPECT_TRUE(l.comDono);
  }
  EXPECT_EQ(lancados[0].dados.chaveAcesso, ctes[0].Chave);
  EXPECT_EQ(Entradas(), 3);
  EXPECT_EQ(Texto("SELECT NNF || '/' || SITUACAO_NFE || '/' || CIENCIAOPERACAO_CONFIRMADA ||"
                  " XML_DOWNLOAD || XML_EXPORTADO || ARQUIVO_XML_INVALIDO ||"
                  " CHAVE_IMPORTADAMANUAL FROM ZELTA_FIS.MDE_CONSULTARETORNO WHERE CHAVE = :C",
                  {{"C", ctes[1].Chave}}),
            "102/A/SSSNN");
  EXPECT_EQ(Ocorrencias("Nota Fiscal de Entrada importada com sucesso."), 3);
  EXPECT_EQ(Cor("Nota Fiscal de Entrada importada com sucesso."), static_cast<long>(vcl::clGreen));
  EXPECT_EQ(Cor("Busca de MDFes por Carga realizada com sucesso!"),
            static_cast<long>(vcl::clGreen));
  EXPECT_EQ(Cor("Erro"), -1);
  // The refresh after it: the documents can be shown.
  EXPECT_TRUE(mc->btnVisualizaCTe->Enabled());
  EXPECT_TRUE(mc->btnImprimeMDFe->Enabled());
  EXPECT_EQ(mc->txtMDFeSituacao->Caption(), "Autorizada");
  testsupport::Screenshot(*mc, "MultiCTe_Resolvida");

  // Pressed again: nothing to attach, nothing booked twice.
  vcl::UserClick(mc->btnResolveNFe);
  EXPECT_EQ(Chamadas("EnviarArquivoXMLNFe").size(), 3u);
  EXPECT_EQ(Chamadas("IntegrarNotasFiscais").size(), 3u);
  EXPECT_EQ(Chamadas("BuscarCTesPorCarga").size(), 2u);
  EXPECT_EQ(dupla.Lancamentos().size(), 3u);
  EXPECT_EQ(Entradas(), 3);
  EXPECT_EQ(Ocorrencias("Iniciando importação da Nota Fiscal de Entrada."), 3);
}

// The file uploaded is the stored NF-e read by the encoding it declares, in UTF-16LE without a
// byte-order mark: the accents of "São João" survive whichever encoding the XML declares.
TEST_F(Resolve, TheUploadedFileIsTheNoteInUtf16) {
  const std::string corpo =
      "<nfeProc versao=\"4.00\" xmlns=\"http://www.portalfiscal.inf.br/nfe\"><NFe><infNFe>"
      "<dest><xNome>Supermercado S\xC3\xA3o Jo\xC3\xA3o Ltda</xNome></dest></infNFe></NFe>"
      "</nfeProc>";
  struct Caso {
    const char* declaracao;
    const char* gabarito;
  } const casos[] = {
      {"<?xml version=\"1.0\" encoding=\"UTF-8\"?>", "nfe_sao_joao_utf8_utf16le.bin"},
      // Declared Latin-1 but kept by the database in its own characters.
      {"<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>", "nfe_sao_joao_latin1_utf16le.bin"},
      {"", "nfe_sao_joao_sem_declaracao_utf16le.bin"},
  };
  Registrada("AgNFe", 0);
  Abre();
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.gabarito);
    Exec("UPDATE ZELTA_VEN.ITEM_MULTICTE SET INTEGRADO = 1");
    Exec("UPDATE ZELTA_VEN.ITEM_MULTICTE SET INTEGRADO = 0 WHERE SEQUENCIAL_PEDIDO = :P",
         {{"P", pedidos[0]}});
    Exec("UPDATE ZELTA_NFE.NOTA_FISCAL SET ARQUIVO_NFE = :X WHERE ID_NOTA_FISCAL = :N",
         {{"X", std::string(c.declaracao) + corpo}, {"N", notas[0]}});
    AceitaArquivos();
    const size_t antes = Chamadas("EnviarArquivoXMLNFe").size();
    vcl::UserClick(mc->btnResolveNFe);
    const auto envios = Chamadas("EnviarArquivoXMLNFe");
    ASSERT_EQ(envios.size(), antes + 1) << Progresso();
    const std::string bytes = net::Base64Decode(envios.back().Parametro("arquivo"));
    EXPECT_EQ(bytes, Gabarito(c.gabarito, bytes));
    EXPECT_NE(bytes.substr(0, 2), "\xFF\xFE");
    EXPECT_NE(FakePlataformaFrete::TextoArquivo(envios.back())
                  .find("Supermercado S\xC3\xA3o Jo\xC3\xA3o Ltda"),
              std::string::npos);
  }
  // Bytes that are not of the declared encoding are refused before anything is sent.
  Exec("UPDATE ZELTA_VEN.ITEM_MULTICTE SET INTEGRADO = 0 WHERE SEQUENCIAL_PEDIDO = :P",
       {{"P", pedidos[0]}});
  Exec("UPDATE ZELTA_NFE.NOTA_FISCAL SET ARQUIVO_NFE = :X WHERE ID_NOTA_FISCAL = :N",
       {{"X", std::string("<?xml version=\"1.0\" encoding=\"WINDOWS-1250\"?>") + corpo},
        {"N", notas[0]}});
  const size_t antes = Chamadas("EnviarArquivoXMLNFe").size();
  vcl::UserClick(mc->btnResolveNFe);
  EXPECT_EQ(Chamadas("EnviarArquivoXMLNFe").size(), antes);
  EXPECT_NE(Texto().find("Erro ao resolver a Carga. (\nO XML da NFe declara a codificação "
                         "WINDOWS-1250, que não é suportada; o arquivo não foi enviado.\n)"),
            std::string::npos)
      << Texto();
}

// What the tax authority says of a CT-e on the platform, and whether it is booked.
TEST_F(Resolve, OnlyAnAuthorisedCTeIsBooked) {
  struct Caso {
    const char* plataforma;
    const char* letra;
    const char* mostrado;
    size_t lancados;
  } const casos[] = {{"Enviada", "T", "Transmitida", 0},   {"Autorizada", "A", "Autorizada", 3},
                     {"Cancelada", "C", "Cancelada", 0},   {"Denegada", "G", "Denegada", 0},
                     {"Rejeitada", "R", "Rejeitada", 0},   {"Pendente", "P", "Processamento", 0},
                     {"EmDigitacao", "I", "Incompleta", 0}};
  Registrada("AgImpressaoDocumentos", 1);
  PaginaMDFe();
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.plataforma);
    TImportacaoCTeDupla propria;
    EsqueceEntradas();
    PaginaCTes(CTes(c.plataforma));
    Abre();
    vcl::UserClick(mc->btnResolveNFe);
    EXPECT_TRUE(Chamadas("EnviarArquivoXMLNFe").empty());
    EXPECT_EQ(Texto("SELECT MIN(CTE_SITUACAO) || MAX(CTE_SITUACAO) FROM ZELTA_VEN.ITEM_MULTICTE"
                    " WHERE SEQUENCIAL_ROMANEIO = :R",
                    {{"R", romaneio}}),
              std::string(c.letra) + c.letra);
    EXPECT_EQ(mc->Q_NotasFiscais->FieldByName("DESCRICAO_CTE_SITUACAO")->AsString(), c.mostrado);
    EXPECT_EQ(propria.Lancamentos().size(), c.lancados) << Progresso();
    mc->Free();
    mc = nullptr;
  }
}

TEST_F(Resolve, AKeyTheIntakeListHoldsIsNotBookedAgain) {
  Registrada("AgImpressaoDocumentos", 1);
  const auto ctes = CTes();
  PaginaCTes(ctes);
  PaginaMDFe();
  Exec(
      "INSERT INTO ZELTA_FIS.MDE_CONSULTARETORNO (ID_MDECONSULTARETORNO, CHAVE, CODIGO_EMPRESA,"
      " TIPO_CONSULTA, WEBSERVICE_RETORNO) VALUES (ZELTA_FIS.SQ_MDE_CONSULTARETORNO.NEXTVAL, :C,"
      " 96, 'CTE', 'Consulta SEFAZ')",
      {{"C", ctes[1].Chave}});
  Abre();
  vcl::UserClick(mc->btnResolveNFe);
  const auto lancados = dupla.Lancamentos();
  ASSERT_EQ(lancados.size(), 2u) << Progresso();
  EXPECT_EQ(lancados[0].dados.chaveAcesso, ctes[0].Chave);
  EXPECT_EQ(lancados[1].dados.chaveAcesso, ctes[2].Chave);
  EXPECT_EQ(Ocorrencias("Iniciando importação da Nota Fiscal de Entrada."), 2);
}

// A setting the booking needs is missing: the CT-e's row says which, the clerk sees it in red,
// no intake row stays, and once the setting is there the next "Resolve" books it.
TEST_F(Resolve, AMissingSettingStopsTheBookingUntilItIsSet) {
  struct Caso {
    const char* muda;
    const char* desfaz;
    const char* mensagem;
  } const casos[] = {
      {"UPDATE ZELTA_VEN.PARAMETROS SET MULTICTE_CONTA_CONTABIL = NULL WHERE CODIGO_EMPRESA = 96",
       "UPDATE ZELTA_VEN.PARAMETROS SET MULTICTE_CONTA_CONTABIL = 96301 WHERE CODIGO_EMPRESA = 96",
       "Não foi configurado uma \"Conta Contábil\" para a importação do Multi Cte!\r"
       "Verifique em: Parâmetros Módulo de Vendas -> Aba \"Multi CTe\" -> Distribuição "
       "Financeira -> \"Conta Contábil\"."},
      {"UPDATE ZELTA_VEN.PARAMETROS SET MULTICTE_CATEGORIA = NULL WHERE CODIGO_EMPRESA = 96",
       "UPDATE ZELTA_VEN.PARAMETROS SET MULTICTE_CATEGORIA = 96301 WHERE CODIGO_EMPRESA = 96",
       "Não foi configurado uma \"Categoria de Entrada\" para a importação do Multi Cte!\r"
       "Verifique em: Parâmetros Módulo de Vendas -> Aba \"Multi CTe\" -> \"Categoria CTe\"."},
      {"UPDATE ZELTA_VEN.PARAMETROS SET MULTICTE_OBJETO_CUSTO = NULL WHERE CODIGO_EMPRESA = 96",
       "UPDATE ZELTA_VEN.PARAMETROS SET MULTICTE_OBJETO_CUSTO = 96301 WHERE CODIGO_EMPRESA = 96",
       "Não foi configurado um \"Objeto de Custo\" para a importação do Multi Cte!\r"
       "Verifique em: Parâmetros Módulo de Vendas -> Aba \"Multi CTe\" -> Distribuição "
       "Financeira -> \"Objeto de Custo\"."},
      {"UPDATE ZELTA.CONFIG_ZELTA SET INICIO_IMPOSTO_ENTRADA_AUTO = NULL",
       "UPDATE ZELTA.CONFIG_ZELTA SET INICIO_IMPOSTO_ENTRADA_AUTO = :ONTEM",
       "É necessário ativar as Regras de Imposto Automático para realizar a importação do "
       "Multi Cte"},
      // The rules began after the CT-e was issued.
      {"UPDATE ZELTA.CONFIG_ZELTA SET INICIO_IMPOSTO_ENTRADA_AUTO = :HOJE",
       "UPDATE ZELTA.CONFIG_ZELTA SET INICIO_IMPOSTO_ENTRADA_AUTO = :ONTEM",
       "Data de Emissão é \"anterior\" a data de ativação das Regras de Imposto Automático"},
  };
  Registrada("AgImpressaoDocumentos", 1);
  PaginaCTes(CTes());
  PaginaMDFe();
  Abre();
  size_t lancados = 0;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.mensagem);
    auto executa = [&](const char* sql) {
      const std::string s(sql);
      std::vector<std::pair<std::string, rtl::Variant>> b;
      if (s.find(":HOJE") != std::string::npos)
        b.push_back({"HOJE", rtl::Variant(rtl::DateOf(db().Now()))});
      if (s.find(":ONTEM") != std::string::npos) b.push_back({"ONTEM", rtl::Variant(Ontem())});
      ExecCom(sql, b);
    };
    executa(c.muda);
    vcl::UserClick(mc->btnResolveNFe);
    EXPECT_EQ(dupla.Lancamentos().size(), lancados);
    EXPECT_EQ(LogErros(0), c.mensagem);
    // The booking ends at the first CT-e: the others were not tried.
    EXPECT_EQ(LogErros(1), "");
    EXPECT_EQ(Entradas(), 0);
    const std::string linha = std::string(c.mensagem).substr(0, 40);
    EXPECT_EQ(Cor(linha), static_cast<long>(vcl::clRed)) << Progresso();
    executa(c.desfaz);
    vcl::UserClick(mc->btnResolveNFe);
    lancados += 3;
    EXPECT_EQ(dupla.Lancamentos().size(), lancados) << Progresso();
    EXPECT_EQ(LogErros(0), "");
    EXPECT_EQ(Entradas(), 3);
    EsqueceEntradas();
    for (const auto& l : dupla.Lancamentos())
      Exec("DELETE FROM ZELTA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :N", {{"N", l.nota}});
    dupla.Esquece();
  }
}

// A booking the import window refuses: the row keeps the window's message, the clerk sees the
// red line, the next CT-e is still booked, and the refused one is tried again next time.
TEST_F(Resolve, ARefusedBookingIsTriedAgainByTheNextResolve) {
  Registrada("AgImpressaoDocumentos", 1);
  const auto ctes = CTes();
  PaginaCTes(ctes);
  PaginaMDFe();
  bool recusa = true;
  dupla.AntesDeLancar = [&](const multicte::TImportacaoCTe& d) {
    if (recusa && d.chaveAcesso == ctes[0].Chave)
      throw rtl::Exception("Fornecedor não cadastrado para o CNPJ 34217865000126.");
  };
  Abre();
  vcl::UserClick(mc->btnResolveNFe);
  EXPECT_EQ(dupla.Lancamentos().size(), 2u);
  EXPECT_EQ(LogErros(0), "Fornecedor não cadastrado para o CNPJ 34217865000126.");
  EXPECT_EQ(Cor("Houveram inconsistências na importação da Nota Fiscal de Entrada."),
            static_cast<long>(vcl::clRed));
  EXPECT_EQ(Entradas(), 2);
  recusa = false;
  vcl::UserClick(mc->btnResolveNFe);
  ASSERT_EQ(dupla.Lancamentos().size(), 3u);
  EXPECT_EQ(dupla.Lancamentos()[2].dados.chaveAcesso, ctes[0].Chave);
  EXPECT_EQ(LogErros(0), "");
  EXPECT_EQ(Entradas(), 3);
}

// The CT-e's layout picks the import window: 2.00 the older one, 3.00 and 4.00 the newer.
TEST_F(Resolve, TheLayoutPicksTheImportWindow) {
  struct Caso {
    const char* versao;
    multicte::TGeracaoImportacao geracao;
  } const casos[] = {{"2.00", multicte::TGeracaoImportacao::V2},
                     {"3.00", multicte::TGeracaoImportacao::V3},
                     {"4.00", multicte::TGeracaoImportacao::V3}};
  Registrada("AgImpressaoDocumentos", 1);
  PaginaMDFe();
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.versao);
    TImportacaoCTeDupla propria;
    EsqueceEntradas();
    PaginaCTes(CTes("Autorizada", c.versao));
    Abre();
    vcl::UserClick(mc->btnResolveNFe);
    const auto l = propria.Lancamentos();
    ASSERT_EQ(l.size(), 3u) << Progresso();
    for (const auto& x : l) EXPECT_EQ(x.dados.geracao, c.geracao);
    mc->Free();
    mc = nullptr;
  }
}

// A CT-e whose XML is missing, or is not a CT-e: its row says so, nothing is booked for it.
TEST_F(Resolve, ACTeWithoutItsXmlIsNotBooked) {
  Registrada("AgImpressaoDocumentos", 1);
  auto ctes = CTes();
  ctes[0].Xml = "";
  ctes[1].Xml = "<nfeProc versao=\"4.00\"/>";
  PaginaCTes(ctes);
  PaginaMDFe();
  Abre();
  vcl::UserClick(mc->btnResolveNFe);
  ASSERT_EQ(dupla.Lancamentos().size(), 1u);
  EXPECT_EQ(LogErros(0),
            "Erro ao importar XML do CTe: Chave de Acesso: " + ctes[0].Chave + " não encontrada!");
  EXPECT_EQ(LogErros(1).rfind("Erro ao importar XML: ", 0), 0u) << LogErros(1);
  EXPECT_NE(LogErros(1).find(" - Chave de Acesso: " + ctes[1].Chave), std::string::npos);
  EXPECT_EQ(Ocorrencias("Houveram inconsistências na importação da Nota Fiscal de Entrada."), 2);
  EXPECT_EQ(Ocorrencias("Nota Fiscal de Entrada importada com sucesso."), 1);
  EXPECT_EQ(Entradas(), 1);
}

// Until the import windows are in the module, a CT-e is not booked and its row says why.
TEST_F(Resolve, WithoutTheImportWindowsTheRowSaysTheImportIsNotAvailable) {
  Registrada("AgImpressaoDocumentos", 1);
  PaginaCTes(CTes());
  PaginaMDFe();
  multicte::RegistraImportacaoCTe({});
  Abre();
  vcl::UserClick(mc->btnResolveNFe);
  EXPECT_EQ(LogErros(0), multicte::kImportacaoIndisponivel);
  EXPECT_EQ(Cor("Houveram inconsistências na importação da Nota Fiscal de Entrada."),
            static_cast<long>(vcl::clRed));
  EXPECT_EQ(Entradas(), 0);
}

TEST_F(Resolve, ACancellationInProgressIsConsultedInstead) {
  Registrada("AgImpressaoDocumentos", 0);
  GuardaCTes();
  Exec("UPDATE ZELTA_VEN.ROMANEIO_MULTICTE SET SITUACAO_CANCELAMENTO = 'E'");
  TRespostaPlataforma r;
  r.ObjetoXml = FakePlataformaFrete::Cancelamento("AguardandoAprovacao", "Carga refeita.");
  plataforma.Responde("ConsultarDetalhesCancelamentoDaCarga", r);
  Abre();
  vcl::UserClick(mc->btnResolveNFe);
  EXPECT_EQ(Chamadas("ConsultarDetalhesCancelamentoDaCarga").size(), 1u);
  EXPECT_TRUE(Chamadas("EnviarArquivoXMLNFe").empty());
  EXPECT_TRUE(Chamadas("BuscarCTesPorCarga").empty());
  EXPECT_TRUE(Chamadas("BuscarMDFesPorCarga").empty());
  EXPECT_EQ(Texto("SELECT SITUACAO_CANCELAMENTO FROM ZELTA_VEN.ROMANEIO_MULTICTE"
                  " WHERE SEQUENCIAL_ROMANEIO = :R",
                  {{"R", romaneio}}),
            "E");
  // The CT-e already stored are booked all the same.
  EXPECT_EQ(dupla.Lancamentos().size(), 3u);
}

// A fetch whose reply has no result fails the platform part; the booking runs all the same.
TEST_F(Resolve, AFetchWithoutItsResultIsAnErrorAndTheBookingStillRuns) {
  Registrada("AgImpressaoDocumentos", 1);
  GuardaCTes();
  TRespostaPlataforma semObjeto;
  semObjeto.Objeto = TRespostaPlataforma::TObjeto::Ausente;
  plataforma.Responde("BuscarCTesPorCarga", semObjeto);
  Abre();
  vcl::UserClick(mc->btnResolveNFe);
  EXPECT_NE(Texto().find("Erro ao resolver a Carga. (\nCódigo Retorno: 200 Mensagem: Sucesso"),
            std::string::npos)
      << Texto();
  EXPECT_EQ(Cor("Erro ao resolver a Carga. ("), static_cast<long>(vcl::clRed));
  EXPECT_TRUE(Chamadas("BuscarMDFesPorCarga").empty());
  EXPECT_EQ(Texto("SELECT RESOLVE_INTEGRACAO FROM ZELTA_MAT.INTEGRACAO_LOG"
                  " WHERE IDENTIFICADOR LIKE 'BuscarCTesPorCarga%'"),
            "1");
  EXPECT_EQ(dupla.Lancamentos().size(), 3u);
}

// Two clerks press "Resolve" on the load at once, each on a connection of its own: every CT-e
// is booked once.
TEST_F(Resolve, TwoClerksAtOnceBookEachCTeOnce) {
  const int notasAntes = Conta(
      "SELECT COUNT(*) FROM ZELTA_MAT.NOTA_ENTRADA WHERE ESPECIE = 'CTe' AND CODIGO_EMPRESA = 96");
  Registrada("AgImpressaoDocumentos", 1);
  GuardaCTes();
  PaginaCTes(CTes());
  PaginaMDFe();
  // Each booking takes a while, so that the two meet.
  dupla.AntesDeLancar = [](const multicte::TImportacaoCTe&) {
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
  };
  std::unique_ptr<data::TDatabase> outra = db().OpenSecondConnection();
  std::string erro;
  std::thread estacao([&] {
    try {
      multicte::TIntegracaoMultiCTe segunda(*outra, [&]() -> data::TDatabase& { return *outra; });
      segunda.SequencialRomaneio = romaneio;
      segunda.Linha = [](const std::string&, multicte::TCorLinha) {};
      segunda.AbreConsultas();
      segunda.ImportaCTes();
    } catch (const std::exception& e) {
      erro = e.what();
    }
  });
  Abre();
  vcl::UserClick(mc->btnResolveNFe);
  estacao.join();
  EXPECT_EQ(erro, "");
  const auto lancados = dupla.Lancamentos();
  std::set<std::string> chaves;
  for (const auto& l : lancados) chaves.insert(l.dados.chaveAcesso);
  EXPECT_EQ(lancados.size(), 3u);
  EXPECT_EQ(chaves.size(), 3u);
  EXPECT_EQ(Entradas(), 3);
  EXPECT_EQ(Conta("SELECT COUNT(*) FROM ZELTA_MAT.NOTA_ENTRADA WHERE ESPECIE = 'CTe'"
                  " AND CODIGO_EMPRESA = 96"),
            notasAntes + 3);
}

// The CT-e PDFs of the ticked rows joined into one file; a row without a CT-e has none.
TEST_F(Resolve, TheTickedCTeAreJoinedIntoOneFile) {
  Registrada("AgImpressaoDocumentos", 1);
  GuardaCTes();
  const auto ctes = CTes();
  Exec("UPDATE ZELTA_VEN.ITEM_MULTICTE SET CTE_PDF = :PDF WHERE SEQUENCIAL_PEDIDO = :P",
       {{"PDF", rtl::Bytes(ctes[0].Pdf.begin(), ctes[0].Pdf.end())}, {"P", pedidos[0]}});
  Exec("UPDATE ZELTA_VEN.ITEM_MULTICTE SET CTE_NUMERO = NULL WHERE SEQUENCIAL_PEDIDO = :P",
       {{"P", pedidos[1]}});
  std::vector<std::vector<std::string>> lancados;
  TLancaPrograma anterior = SetLancaPrograma([&](const std::vector<std::string>& argv) {
    lancados.push_back(argv);
    return true;
  });
  struct Restaura {
    TLancaPrograma a;
    ~Restaura() { SetLancaPrograma(a); }
  } restaura{anterior};
  Abre();
  ASSERT_TRUE(mc->btnImprimeCTe->Enabled());
  // Nothing ticked.
  vcl::UserClick(mc->btnImprimeCTe);
  EXPECT_NE(Texto().find("Erro ao Imprimir CTe. (\nNão foi selecionado nenhum CTe para está "
                         "operação. Por favor selecione ao menos um CTe\n)"),
            std::string::npos)
      << Texto();
  EXPECT_TRUE(lancados.empty());
  vcl::TcxGridDBTableView* v = mc->cxGrid1DBBandedTableView1;
  int caixa = 0;
  while (v->VisibleColumns(caixa)->FieldName != "SEL") ++caixa;
  v->UserToggleCheck(0, caixa);
  v->UserToggleCheck(1, caixa);
  vcl::UserClick(mc->btnVisualizaCTe);
  ASSERT_EQ(lancados.size(), 1u) << Texto();
  const std::string arquivo = lancados[0].back();
  EXPECT_EQ(arquivo.substr(arquivo.size() - 9), "Merge.pdf");
  EXPECT_NE(CommandOutput("pdfinfo '" + arquivo + "'").find("Pages:           1\n"),
            std::string::npos);
  EXPECT_EQ(CommandOutput("pdftotext '" + arquivo + "' -"), "CTe 101\n\n\f");
  // The window's files go with it.
  mc->Free();
  mc = nullptr;
  EXPECT_FALSE(std::ifstream(arquivo).good());
}

}  // namespace
