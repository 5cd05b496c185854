#include "tests/support/SegredosDemo.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "hostdb/demo/edoc/DemoCTe.h"
#include "hostdb/demo/orders/DemoCartaoCheckout.h"
#include "platform/data/OracleDialect.h"
#include "platform/rtl/Scrambler.h"
#include "tests/support/HostDatabase.h"

namespace testsupport {

namespace {

constexpr size_t kMenorSegredo = 8;

bool Texto(const std::string& tipo) {
  for (const char* t :
       {"VARCHAR2", "VARCHAR", "NVARCHAR2", "CHAR", "NCHAR", "CLOB", "NCLOB", "LONG"})
    if (tipo == t) return true;
  return false;
}

// A column that keeps a secret: its name says so (a password, a token), and it is no hash.
bool ColunaDeSegredo(const std::string& coluna) {
  if (coluna.rfind("HASH_", 0) == 0 || coluna == "SENHA_CHAVE_ACESSO") return false;
  return coluna.find("SENHA") != std::string::npos || coluna.find("TOKEN") != std::string::npos ||
         coluna.find("PASSWORD") != std::string::npos;
}

// Text columns by table (OWNER.TABLE), as the dictionary lists them.
std::map<std::string, std::vector<std::string>> ColunasDeTexto(data::TDatabase& db) {
  data::TQuery q(&db);
  q.SetSQLText(
      "SELECT OWNER, TABLE_NAME, COLUMN_NAME, DATA_TYPE FROM ALL_TAB_COLUMNS"
      " ORDER BY OWNER, TABLE_NAME, COLUMN_ID");
  q.Open();
  std::map<std::string, std::vector<std::string>> tabelas;
  for (; !q.Eof(); q.Next()) {
    if (!Texto(q.FieldByName("DATA_TYPE")->AsString())) continue;
    const std::string coluna = q.FieldByName("COLUMN_NAME")->AsString();
    if (!data::IsValidIdentifier(coluna)) continue;
    tabelas[q.FieldByName("OWNER")->AsString() + "." + q.FieldByName("TABLE_NAME")->AsString()]
        .push_back(coluna);
  }
  return tabelas;
}

}  // namespace

std::vector<std::string> SegredosDaDemo(data::TDatabase& db) {
  std::set<std::string> segredos = {kDemoPassword, kDemoEdocPassword, kDemoMonitoramentoPassword,
                                    hostdb::kSenhaCartaoCheckoutDemo, hostdb::kSenhaAverbacaoDemo};
  for (const auto& [tabela, colunas] : ColunasDeTexto(db))
    for (const std::string& coluna : colunas) {
      if (!ColunaDeSegredo(coluna)) continue;
      data::TQuery q(&db);
      q.SetSQLText("SELECT " + coluna + " FROM " + tabela + " WHERE " + coluna + " IS NOT NULL");
      q.Open();
      for (; !q.Eof(); q.Next()) segredos.insert(rtl::SecretFromStore(q.Fields()[0]->AsString()));
    }
  std::vector<std::string> r;
  for (const std::string& s : segredos)
    if (s.size() >= kMenorSegredo) r.push_back(s);
  return r;
}

std::vector<std::string> SegredosEmClaro(data::TDatabase& db,
                                         const std::vector<std::string>& segredos,
                                         const std::vector<std::string>& pastas,
                                         const std::vector<std::string>& logs) {
  std::vector<std::string> achados;
  auto tem = [&](const std::string& texto) {
    for (const std::string& s : segredos)
      if (texto.find(s) != std::string::npos) return true;
    return false;
  };
  // A few columns per query: the engine bounds how many conditions one statement may join.
  const size_t porConsulta = std::max<size_t>(1, 200 / std::max<size_t>(1, segredos.size()));
  for (const auto& [tabela, todas] : ColunasDeTexto(db)) {
    std::set<std::string> aqui;
    for (size_t primeira = 0; primeira < todas.size(); primeira += porConsulta) {
      const std::vector<std::string> colunas(
          todas.begin() + static_cast<long>(primeira),
          todas.begin() + static_cast<long>(std::min(todas.size(), primeira + porConsulta)));
      std::string sql = "SELECT ";
      std::string onde;
      for (size_t c = 0; c < colunas.size(); ++c) {
        sql += (c ? ", " : "") + colunas[c];
        for (size_t k = 0; k < segredos.size(); ++k)
          onde += std::string(onde.empty() ? "" : " OR ") + "INSTR(" + colunas[c] + ", :S" +
                  std::to_string(k) + ") > 0";
      }
      data::TQuery q(&db);
      q.SetSQLText(sql + " FROM " + tabela + " WHERE " + onde);
      for (size_t k = 0; k < segredos.size(); ++k)
        q.ParamByName("S" + std::to_string(k))->SetAsString(segredos[k]);
      q.Open();
      for (; !q.Eof(); q.Next())
        for (size_t c = 0; c < colunas.size(); ++c)
          if (tem(q.Fields()[static_cast<int>(c)]->AsString())) aqui.insert(colunas[c]);
    }
    for (const std::string& c : aqui) achados.push_back(tabela + "." + c);
  }
  namespace fs = std::filesystem;
  for (const std::string& pasta : pastas) {
    std::error_code erro;
    for (auto it = fs::recursive_directory_iterator(pasta, erro);
         !erro && it != fs::recursive_directory_iterator(); it.increment(erro)) {
      if (!it->is_regular_file()) continue;
      std::ifstream f(it->path(), std::ios::binary);
      std::stringstream conteudo;
      conteudo << f.rdbuf();
      if (tem(conteudo.str())) achados.push_back(it->path().string());
    }
  }
  for (size_t i = 0; i < logs.size(); ++i)
    if (tem(logs[i])) achados.push_back("log, linha " + std::to_string(i + 1));
  return achados;
}

}  // namespace testsupport
