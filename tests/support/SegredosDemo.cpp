#include "tests/support/SegredosDemo.h"

#include <algorithm>
#include <cctype>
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

// Below 8 characters a secret is looked for only as a whole word (what stands next to it is no
// letter or digit), since as a part of longer texts it turns up by chance; below 4 not at all:
// two or three characters are codes every table is full of (states, series, flags), and no
// service the system talks to takes so short a password.
constexpr size_t kSegredoLongo = 8;
constexpr size_t kMenorSegredo = 4;

std::string Base64(const std::string& bytes) {
  static const char* d = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  for (size_t i = 0; i < bytes.size(); i += 3) {
    unsigned v = static_cast<unsigned char>(bytes[i]) << 16;
    if (i + 1 < bytes.size()) v |= static_cast<unsigned char>(bytes[i + 1]) << 8;
    if (i + 2 < bytes.size()) v |= static_cast<unsigned char>(bytes[i + 2]);
    out += d[(v >> 18) & 63];
    out += d[(v >> 12) & 63];
    out += i + 1 < bytes.size() ? d[(v >> 6) & 63] : '=';
    out += i + 2 < bytes.size() ? d[v & 63] : '=';
  }
  return out;
}

std::string Hex(const std::string& bytes, const char* digitos) {
  std::string out;
  for (unsigned char c : bytes) {
    out += digitos[c >> 4];
    out += digitos[c & 15];
  }
  return out;
}

std::string Caixa(std::string s, int (*f)(int)) {
  for (char& c : s)
    if (static_cast<unsigned char>(c) < 128) c = static_cast<char>(f(c));
  return s;
}

// How a secret may stand in a text: as typed, in upper or lower case, in hexadecimal, in
// Base64. A long one inside a longer Base64 text (an HTTP Basic header, an encoded XML) is
// spelled there by the groups of four that hold its bytes alone, whichever of the three places
// of a group it starts at.
struct Grafia {
  std::string texto;
  bool palavra;  // only as a whole word
};
std::vector<Grafia> Grafias(const std::string& segredo) {
  const bool curto = segredo.size() < kSegredoLongo;
  std::set<std::string> vistas;
  std::vector<Grafia> r;
  auto junta = [&](const std::string& t, bool palavra) {
    if (!t.empty() && vistas.insert(t).second) r.push_back({t, palavra});
  };
  for (const std::string& t : {segredo, Caixa(segredo, ::toupper), Caixa(segredo, ::tolower),
                               Hex(segredo, "0123456789abcdef"), Hex(segredo, "0123456789ABCDEF")})
    junta(t, curto);
  const std::string b64 = Base64(segredo);
  junta(b64, curto);
  if (curto) {
    junta(b64.substr(0, b64.find('=')), true);
    return r;
  }
  for (size_t antes = 0; antes < 3; ++antes) {
    const std::string t = Base64(std::string(antes, '\0') + segredo);
    const size_t inteiros = (antes + segredo.size()) / 3 - (antes ? 1 : 0);
    junta(t.substr(antes ? 4 : 0, 4 * inteiros), false);
  }
  return r;
}

bool Letra(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) || static_cast<unsigned char>(c) >= 128;
}

bool Contem(const std::string& texto, const Grafia& g) {
  for (size_t p = texto.find(g.texto); p != std::string::npos; p = texto.find(g.texto, p + 1)) {
    if (!g.palavra) return true;
    const size_t fim = p + g.texto.size();
    if ((p == 0 || !Letra(texto[p - 1])) && (fim == texto.size() || !Letra(texto[fim])))
      return true;
  }
  return false;
}

bool Texto(const std::string& tipo) {
  for (const char* t :
       {"VARCHAR2", "VARCHAR", "NVARCHAR2", "CHAR", "NCHAR", "CLOB", "NCLOB", "LONG"})
    if (tipo == t) return true;
  return false;
}

// A column that keeps a secret: its name says so (a password, a token), and it is no hash.
bool ColunaDeSegredo(const std::string& coluna) {
  // TOKEN_NF is the freight platform's handle of an uploaded NF-e file, sent back to attach
  // it: no credential.
  if (coluna.rfind("HASH_", 0) == 0 || coluna == "SENHA_CHAVE_ACESSO" || coluna == "TOKEN_NF")
    return false;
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
  std::vector<Grafia> grafias;
  for (const std::string& s : segredos)
    if (s.size() >= kMenorSegredo)
      for (Grafia& g : Grafias(s)) grafias.push_back(std::move(g));
  auto tem = [&](const std::string& texto) {
    for (const Grafia& g : grafias)
      if (Contem(texto, g)) return true;
    return false;
  };
  if (grafias.empty()) return achados;
  // A few columns per query: the engine bounds how many conditions one statement may join.
  const size_t porConsulta = std::max<size_t>(1, 200 / grafias.size());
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
        for (size_t k = 0; k < grafias.size(); ++k)
          onde += std::string(onde.empty() ? "" : " OR ") + "INSTR(" + colunas[c] + ", :S" +
                  std::to_string(k) + ") > 0";
      }
      data::TQuery q(&db);
      q.SetSQLText(sql + " FROM " + tabela + " WHERE " + onde);
      for (size_t k = 0; k < grafias.size(); ++k)
        q.ParamByName("S" + std::to_string(k))->SetAsString(grafias[k].texto);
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
