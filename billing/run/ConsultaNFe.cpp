#include "billing/run/ConsultaNFe.h"

#include <filesystem>
#include <fstream>
#include <memory>

#include "edoc/manager/U_ControleTipoDocumento.h"
#include "frame/DataModuleLibrary.h"
#include "frame/routines/U_ZELTA.h"
#include "frame/routines/U_ZELTA_Arquivos.h"
#include "platform/rtl/Exceptions.h"

void PreparaPainelNotas(data::TQuery& q) {
  auto conta = [](const char* condicao, const char* dia, const char* coluna) {
    return std::string("       SUM(CASE WHEN ") + condicao + " AND " + dia +
           " THEN 1 ELSE 0 END) " + coluna;
  };
  // The day's invoices and, of the days before, only those still waiting in contingency: each
  // part found by its own index, so that the history does not count.
  auto notas = [](const char* hoje, const char* empresa, const char* condicao) {
    return std::string("SELECT ") + hoje +
           " HOJE, NF.SITUACAO, NF.FORMA_EMISSAO, P.SITUACAO SITUACAO_PEDIDO\n"
           "          FROM ZELTA_MAT.NOTA_SAIDA N\n"
           "          JOIN ZELTA_NFE.NOTA_FISCAL NF ON NF.ID_NOTA_FISCAL = N.ID_NOTA_FISCAL\n"
           "          LEFT JOIN ZELTA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = N.SEQUENCIAL_PEDIDO\n"
           "         WHERE " +
           empresa + " = :CODIGO_EMPRESA AND N.ORIGEM = 'A'\n" + condicao;
  };
  const char* hoje = "X.HOJE = 1";
  q.SetSQLText(
      "SELECT USER USUARIO_CONECTADO,\n" +
      conta("X.SITUACAO_PEDIDO = 'F' AND X.FORMA_EMISSAO = 1", hoje, "QTD_FATURADA") + ",\n" +
      conta("X.SITUACAO = 'A' AND X.FORMA_EMISSAO = 1", hoje, "QTD_AUTORIZADA") + ",\n" +
      conta("X.SITUACAO = 'D' AND X.FORMA_EMISSAO = 1", hoje, "QTD_DIGITACAO") + ",\n" +
      conta("X.SITUACAO = 'P' AND X.FORMA_EMISSAO = 1", hoje, "QTD_PROCESSAMENTO") + ",\n" +
      conta("X.SITUACAO = 'P' AND X.FORMA_EMISSAO IN (2, 3, 4, 5)", hoje, "QTD_CONTINGENCIA") +
      ",\n" +
      conta("X.SITUACAO = 'P' AND X.FORMA_EMISSAO IN (2, 3, 4, 5)", "X.HOJE = 0",
            "QTD_ANTERIORES") +
      ",\n" + conta("X.SITUACAO = 'G' AND X.FORMA_EMISSAO = 1", hoje, "QTD_DENEGADA") + ",\n" +
      conta("X.SITUACAO = 'C'", hoje, "QTD_CANCELADA") +
      "\n"
      "  FROM (" +
      notas("1", "N.CODIGO_EMPRESA",
            "           AND N.DATA_SAIDA >= :DATA_FATURAMENTO\n"
            "           AND N.DATA_SAIDA < :DATA_FATURAMENTO + 1\n") +
      "        UNION ALL\n"
      "        " +
      // Found from the contingency side: the unary plus keeps the company's invoice index, which
      // would walk its whole history, out of the plan.
      notas("0", "+N.CODIGO_EMPRESA",
            "           AND N.DATA_SAIDA < :DATA_FATURAMENTO AND NF.SITUACAO = 'P'\n"
            "           AND NF.FORMA_EMISSAO IN (2, 3, 4, 5)\n") +
      "       ) X");
}

void PreparaConsultaNFe(data::TQuery& q) {
  // The letter of an invoice that has none yet: held back by a divergence, or still pending.
  const std::string semLetra =
      "CASE WHEN EXISTS (SELECT 1 FROM ZELTA_MAT.NOTA_SAIDA_DIVERGENCIA D\n"
      "                   WHERE D.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA)\n"
      "                 THEN 'D' ELSE 'P' END";
  const std::string marcadas = "(SELECT CARACTER FROM ZELTA.CLAUSULA_IN WHERE CHAVE = 0)";
  // The invoices and the returns in one pass: a return (an invoice with a return record) goes
  // back to its supplier, or to the client when it names none. The period's NF-e are fetched by
  // key: a month is a small part of a company's invoices, yet the server would rather hash all
  // of them, and its reading then grows with the history.
  q.SetSQLText(
      "SELECT 0 SELECAO_EDOC, X.*\n"
      "  FROM (SELECT /*+ USE_NL(NF) */\n"
      "               CASE WHEN DV.SEQUENCIAL_NOTA_DEVOLUCAO IS NOT NULL THEN 'Devolução'\n"
      "                    WHEN N.ORIGEM = 'M' THEN 'Avulsa' ELSE 'Faturamento' END ORIGEM_DOC,\n"
      "               N.SEQUENCIAL_ROMANEIO, NF.MODELO, N.ESPECIE, N.SERIE, N.NOTA_SAIDA,\n"
      "               NVL(N.SITUACAO, " +
      semLetra +
      ") SITUACAO_NOTA,\n"
      "               ZELTA_NFE.DESCRICAO_SITUACAO(NVL(NF.SITUACAO, N.SITUACAO)) DESC_SITUACAO,\n"
      "               CASE WHEN NF.FORMA_EMISSAO = 1 THEN 'Normal' ELSE 'Contingência' END\n"
      "                 DESC_FORMA_EMISSAO,\n"
      "               CP.DESCRICAO CATEGORIA,\n"
      "               CASE WHEN DV.CODIGO_FORNECEDOR IS NULL THEN N.CODIGO_CLIENTE\n"
      "                    ELSE DV.CODIGO_FORNECEDOR END CODIGO_CLIENTE,\n"
      "               CASE WHEN DV.CODIGO_FORNECEDOR IS NULL THEN C.RAZAO_SOCIAL\n"
      "                    ELSE F.RAZAO_SOCIAL END RAZAO_SOCIAL,\n"
      "               N.DATA_EMISSAO, N.VALOR_TOTAL, NF.CHAVE_ACESSO,\n"
      "               NF.ID_NOTA_FISCAL ID_NOTA_FISCAL_CONSULTA,\n"
      "               N.SEQUENCIAL_NOTA_SAIDA SEQUENCIAL_NOTA_SAIDA_CONSULTA\n"
      "          FROM ZELTA_MAT.NOTA_SAIDA N\n"
      "          JOIN ZELTA_NFE.NOTA_FISCAL NF ON NF.ID_NOTA_FISCAL = N.ID_NOTA_FISCAL\n"
      "          LEFT JOIN ZELTA_MAT.NOTA_DEVOLUCAO DV\n"
      "            ON DV.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA\n"
      "          LEFT JOIN ZELTA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = DV.CODIGO_FORNECEDOR\n"
      "          LEFT JOIN ZELTA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = N.CODIGO_CLIENTE\n"
      "          LEFT JOIN ZELTA_VEN.CATEGORIA_PEDIDO CP\n"
      "            ON CP.SEQUENCIAL_CATEGORIA_PEDIDO = N.SEQUENCIAL_CATEGORIA_PEDIDO\n"
      "         WHERE N.CODIGO_EMPRESA = :EMPRESA\n"
      "           AND N.DATA_EMISSAO BETWEEN :DATA_INICIAL AND :DATA_FINAL\n"
      "           AND NF.CHAVE_ACESSO IS NOT NULL\n"
      // SITUACAO_NOTA in the ticked letters, asked of the invoice's own letter where it has one:
      // the server knows how many invoices carry each letter, not how many a computed one
      // passes, and guessing a few hundred it fetched each one's NF-e by its key.
      "           AND (N.SITUACAO IN " +
      marcadas + "\n                OR N.SITUACAO IS NULL AND " + semLetra + " IN " + marcadas +
      ")) X\n"
      " ORDER BY X.DATA_EMISSAO DESC, X.NOTA_SAIDA DESC");
  q.SetCachedUpdates(true);  // ticks only; never applied
}

void RecriaFiltroSituacaoConsulta(bool autorizadas, bool canceladas, bool denegadas) {
  LimpaClausulaIn(0);
  if (autorizadas) InsereClausulaIn(0, rtl::Variant(std::string("I")));
  if (canceladas) InsereClausulaIn(0, rtl::Variant(std::string("C")));
  if (denegadas) InsereClausulaIn(0, rtl::Variant(std::string("R")));
}

void AbreConsultaNFe(data::TQuery& q, rtl::TDateTime inicio, rtl::TDateTime fim,
                     std::int64_t empresa) {
  q.Close();
  q.ParamByName("DATA_INICIAL")->SetAsDateTime(rtl::DateOf(inicio));
  // The whole last day.
  q.ParamByName("DATA_FINAL")->SetAsDateTime(rtl::DateOf(fim) + (86399.0 / 86400.0));
  q.ParamByName("EMPRESA")->SetAsInteger(empresa);
  q.Open();
}

std::string XmlParaArquivo(const std::string& xml) {
  std::string texto = xml;
  if (texto.rfind("\xEF\xBB\xBF", 0) == 0) texto.erase(0, 3);
  std::string r;
  r.reserve(texto.size() + texto.size() / 40 + 2);
  for (size_t i = 0; i < texto.size(); ++i) {
    char c = texto[i];
    if (c == '\r') {
      if (i + 1 < texto.size() && texto[i + 1] == '\n') ++i;
      r += "\r\n";
    } else if (c == '\n') {
      r += "\r\n";
    } else {
      r += c;
    }
  }
  if (r.size() < 2 || r.compare(r.size() - 2, 2, "\r\n") != 0) r += "\r\n";
  return r;
}

namespace {

// The stored XML and the file of each NF-e under key 22, in id order; the file name is the
// access key through the file-name cleaner, so nothing stored points outside the folder.
template <typename Grava>
int PercorreNotasExportar(const std::string& pasta, const char* extensao, Grava grava) {
  data::TQuery q(&Database1());
  q.SetSQLText(
      "SELECT ARQUIVO_NFE, CHAVE_ACESSO FROM ZELTA_NFE.NOTA_FISCAL\n"
      " WHERE ID_NOTA_FISCAL IN (SELECT NUMERO FROM ZELTA.CLAUSULA_IN WHERE CHAVE = 22)\n"
      " ORDER BY ID_NOTA_FISCAL");
  q.Open();
  int gravados = 0;
  for (; !q.Eof(); q.Next()) {
    data::TField* chave = q.FieldByName("CHAVE_ACESSO");
    data::TField* xml = q.FieldByName("ARQUIVO_NFE");
    const std::string nome = NomeArquivoValido(chave->IsNull() ? "" : chave->AsString());
    grava(xml->IsNull() ? std::string() : xml->AsString(),
          std::filesystem::path(pasta) / (nome + extensao));
    ++gravados;
  }
  return gravados;
}

}  // namespace

int ExportaXmlNotas(const std::string& pasta) {
  return PercorreNotasExportar(
      pasta, ".xml", [](const std::string& xml, const std::filesystem::path& arquivo) {
        std::ofstream f(arquivo, std::ios::binary | std::ios::trunc);
        const std::string conteudo = XmlParaArquivo(xml);
        f.write(conteudo.data(), static_cast<std::streamsize>(conteudo.size()));
        f.close();
        if (!f) throw rtl::Exception("Não foi possível gravar o arquivo " + arquivo.string() + ".");
      });
}

std::string ModeloDanfe(std::int64_t empresa, const std::string& pastaModelosKit) {
  data::TQuery q(&Database1());  // Q_ParametrosNFe
  q.SetSQLText(
      "SELECT ARQUIVO_RTM FROM ZELTA_NFE.PARAMETROS WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA");
  q.ParamByName("CODIGO_EMPRESA")->SetAsInteger(empresa);
  q.Open();
  if (!q.IsEmpty() && !q.FieldByName("ARQUIVO_RTM")->IsNull())
    return q.FieldByName("ARQUIVO_RTM")->AsString();
  return (std::filesystem::path(pastaModelosKit) / "Danfe" / "retrato.rtm").string();
}

int ExportaDanfeNotas(const std::string& pasta, std::int64_t empresa) {
  std::unique_ptr<edockit::TspdNFe> kit = CriaComponenteNFe(static_cast<int>(empresa));
  const std::string modelo = ModeloDanfe(empresa, kit->DiretorioTemplates);
  return PercorreNotasExportar(
      pasta, ".pdf", [&](const std::string& xml, const std::filesystem::path& arquivo) {
        try {
          kit->ExportarDanfe("1", xml, arquivo.string(), modelo);
        } catch (const std::exception& e) {
          throw rtl::Exception(std::string(" Falha ao obter a DANFE da NFe!\r") + e.what());
        }
      });
}
