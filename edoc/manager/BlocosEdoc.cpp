#include "edoc/manager/BlocosEdoc.h"

#include "edoc/manager/VerificacoesEdoc.h"
#include "frame/DataModuleLibrary.h"
#include "frame/routines/U_ZELTA.h"
#include "platform/data/DBTables.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"

void BlocoComCommit(const std::string& comando, const TValoresBloco& valores,
                    const std::string& mensagemErro) {
  try {
    ExigeSessaoSemPendencias();
    data::TQuery q(&Database1());
    q.SetSQLText("BEGIN\n  " + comando + ";\n  COMMIT;\nEND;");
    for (const auto& [nome, valor] : valores) q.ParamByName(nome)->SetValue(valor);
    q.ExecSQL();
  } catch (const rtl::EAbort&) {
    throw;
  } catch (const rtl::Exception& e) {
    throw rtl::Exception(mensagemErro + "\r" + e.what());
  }
}

void BlocoReplicado(const std::string& comando, const TValoresBloco& valores,
                    const std::string& mensagemErro) {
  try {
    BlocoComCommit("ZELTA.PKG_RPL.ENABLE_REPLICATION_MODE;\n  " + comando +
                       ";\n  COMMIT;\n  ZELTA.PKG_RPL.DISABLE_REPLICATION_MODE",
                   valores, mensagemErro);
  } catch (const rtl::Exception&) {
    try {
      data::TQuery q(&Database1());
      q.SetSQLText("BEGIN\n  ZELTA.PKG_RPL.DISABLE_REPLICATION_MODE;\nEND;");
      q.ExecSQL();
    } catch (const rtl::Exception&) {
    }
    throw;
  }
}

void GravaFormaEmissao(const std::string& tabela, const std::string& colunaId, std::int32_t id,
                       int forma, bool contingencia, const std::string& justificativa,
                       const std::string& documento) {
  try {
    // Set before the list: GCC 12 at -O3 reads a conditional temporary in it as uninitialised.
    rtl::Variant data, texto;
    if (contingencia) {
      data = DataServidor();
      texto = justificativa;
    }
    BlocoComCommit("UPDATE " + tabela +
                       " SET FORMA_EMISSAO = :FORMA, CONTINGENCIA_DATA = :DATA,"
                       " CONTINGENCIA_JUSTIFICATIVA = :JUSTIFICATIVA WHERE " +
                       colunaId + " = :ID",
                   {{"FORMA", forma}, {"DATA", data}, {"JUSTIFICATIVA", texto}, {"ID", id}}, "");
  } catch (const rtl::EAbort&) {
    throw;
  } catch (const rtl::Exception& e) {
    std::string m = e.what();
    if (!m.empty() && m.front() == '\r') m.erase(0, 1);
    throw rtl::Exception("Problemas ao setar a forma de Emissão do " + documento + "! " + m);
  }
}

std::vector<std::string> LinhasResposta(const std::string& texto) {
  std::vector<std::string> linhas;
  size_t inicio = 0;
  while (inicio < texto.size()) {
    size_t fim = texto.find('\n', inicio);
    if (fim == std::string::npos) fim = texto.size();
    std::string l = texto.substr(inicio, fim - inicio);
    if (!l.empty() && l.back() == '\r') l.pop_back();
    if (!rtl::Trim(l).empty()) linhas.push_back(l);
    inicio = fim + 1;
  }
  return linhas;
}

std::vector<double> IdsSelecao(data::TQuery& selecao, const char* campo) {
  std::vector<double> ids;
  for (selecao.First(); !selecao.Eof(); selecao.Next())
    ids.push_back(selecao.FieldByName(campo)->AsFloat());
  selecao.First();
  return ids;
}
