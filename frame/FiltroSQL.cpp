#include "frame/FiltroSQL.h"

#include <regex>
#include <set>

#include "frame/PesquisaSQL.h"
#include "platform/data/Names.h"
#include "platform/data/OracleDialect.h"
#include "platform/rtl/SysUtils.h"

namespace {

using data::SqlToken;
using data::TokenKind;

// Words that would turn a condition into something else than a reading.
const std::set<std::string>& PalavrasProibidas() {
  static const std::set<std::string> palavras{
      "INSERT", "UPDATE", "DELETE",   "MERGE",     "CREATE", "DROP",    "ALTER",   "TRUNCATE",
      "GRANT",  "REVOKE", "RENAME",   "COMMENT",   "BEGIN",  "DECLARE", "EXECUTE", "EXEC",
      "CALL",   "COMMIT", "ROLLBACK", "SAVEPOINT", "LOCK",   "SET",     "INTO",    "FOR"};
  return palavras;
}

bool EhIdentificador(const SqlToken& t) {
  return t.kind == TokenKind::Ident || t.kind == TokenKind::QuotedIdent;
}

bool FormaDeData(const std::string& texto) {
  static const std::regex forma(R"(\d{1,2}/\d{1,2}/\d{4}( \d{1,2}:\d{2}(:\d{2})?)?)");
  return std::regex_match(texto, forma);
}

std::string ConteudoLiteral(const std::string& literal) {
  std::string s;
  for (size_t i = 1; i + 1 < literal.size(); ++i) {
    s += literal[i];
    if (literal[i] == '\'' && i + 2 < literal.size() && literal[i + 1] == '\'') ++i;
  }
  return s;
}

std::string NovoParametro(const std::string& prefixo, int& contador, data::TParams& parametros,
                          data::TFieldType tipo, const rtl::Variant& valor) {
  const std::string nome = prefixo + std::to_string(++contador);
  data::TParam* p = parametros.CreateParam(tipo, nome);
  p->SetValue(valor);
  p->SetDataType(tipo);
  return ":" + nome;
}

}  // namespace

std::string ProblemaCriterio(const std::string& criterio) {
  std::vector<SqlToken> tokens;
  try {
    tokens = data::TokenizeSql(criterio);
  } catch (const std::exception&) {
    return "Um texto entre aspas ou um comentário do critério não termina.";
  }
  std::vector<const SqlToken*> sinais;  // without blanks
  for (const SqlToken& t : tokens)
    if (t.kind != TokenKind::Space) sinais.push_back(&t);
  int nivel = 0;
  for (size_t i = 0; i < sinais.size(); ++i) {
    const SqlToken& t = *sinais[i];
    switch (t.kind) {
      case TokenKind::Comment:
        return "Comentários não são aceitos no critério.";
      case TokenKind::Bind:
        return "Parâmetros (" + t.text + ") não são aceitos no critério.";
      case TokenKind::Ident:
        if (PalavrasProibidas().count(t.upper))
          return "O critério só pode consultar dados: \"" + t.text + "\" não é aceito.";
        break;
      case TokenKind::Op:
        if (t.text == ";") return "O critério não pode encerrar o comando (\";\").";
        if (t.text == "(") {
          ++nivel;
          // A routine of a package or schema could change data: only plain functions.
          if (i >= 3 && EhIdentificador(*sinais[i - 1]) && sinais[i - 2]->text == "." &&
              EhIdentificador(*sinais[i - 3]))
            return "Rotinas de pacotes do banco não são aceitas no critério.";
        } else if (t.text == ")") {
          if (--nivel < 0) return "O critério fecha um parêntese que não abriu.";
        }
        break;
      default:
        break;
    }
  }
  if (nivel != 0) return "Os parênteses do critério não se fecham.";
  return "";
}

std::string LiteraisComoParametros(const std::string& criterio, const std::string& prefixo,
                                   data::TParams& parametros) {
  std::vector<SqlToken> tokens = data::TokenizeSql(criterio);
  std::string saida;
  std::vector<std::string> chamadas;  // the function each open parenthesis belongs to
  std::string anterior;               // upper-case identifier before the current token
  int contador = 0;
  for (const SqlToken& t : tokens) {
    if (t.kind == TokenKind::Op && t.text == "(") {
      chamadas.push_back(anterior);
    } else if (t.kind == TokenKind::Op && t.text == ")") {
      if (!chamadas.empty()) chamadas.pop_back();
    } else if (t.kind == TokenKind::String) {
      const std::string valor = ConteudoLiteral(t.text);
      const bool deData = (!chamadas.empty() && chamadas.back() == "TO_DATE") || FormaDeData(valor);
      if (!deData) {
        saida += NovoParametro(prefixo, contador, parametros, data::ftString, valor);
        anterior.clear();
        continue;
      }
    }
    saida += t.text;
    if (t.kind != TokenKind::Space) anterior = t.kind == TokenKind::Ident ? t.upper : "";
  }
  return saida;
}

std::string ListaOrdenacao(const rtl::TStringList& itens) {
  std::string lista;
  for (int i = 0; i < itens.Count(); ++i) {
    std::string item = rtl::Trim(itens[i]);
    if (item.empty()) continue;
    bool desc = false;
    if (item.size() > 5 && rtl::UpperCase(item.substr(item.size() - 5)) == " DESC") {
      desc = true;
      item = rtl::TrimRight(item.substr(0, item.size() - 5));
    }
    const bool aspas = item.size() >= 2 && item.front() == '"' && item.back() == '"';
    std::string nome = item;
    if (!aspas && (desc || item.find(' ') != std::string::npos)) nome = data::QuotedName(item);
    if (!lista.empty()) lista += ",";
    lista += nome + (desc ? " desc" : "");
  }
  return lista;
}

std::string LinhaCriterio(const TCriterio& c, bool primeira, data::TFieldType tipo,
                          const std::string& prefixo, int& contador, data::TParams& parametros) {
  std::string conector;
  if (!primeira) {
    if (c.conector == "E")
      conector = "AND";
    else if (c.conector == "OU")
      conector = "OR";
    else
      throw ECriterioInvalido("Conector inválido: " + c.conector);
  }
  static const std::vector<std::pair<std::string, std::string>> operadores{
      {"IGUAL", "="},        {"MAIOR", ">"},       {"MAIOR IGUAL", ">="}, {"MENOR", "<"},
      {"MENOR IGUAL", "<="}, {"DIFERENTE", "<>"},  {"INICIADO", "LIKE"},  {"FINALIZADO", "LIKE"},
      {"CONTENDO", "LIKE"},  {"ENTRE", "BETWEEN"}, {"NULO", "IS NULL"},   {"DENTRO", "IN"}};
  std::string sqlOperador;
  for (const auto& [nome, sql] : operadores)
    if (c.operador == nome) sqlOperador = sql;
  if (sqlOperador.empty()) throw ECriterioInvalido("Operador inválido: " + c.operador);
  if (rtl::Trim(c.campo).empty()) throw ECriterioInvalido("Campo não informado");

  auto valor = [&](const std::string& texto) -> std::string {
    const bool eTexto = tipo == data::ftString || tipo == data::ftFixedChar;
    const bool eData = tipo == data::ftDateTime || tipo == data::ftDate;
    if (eTexto) return NovoParametro(prefixo, contador, parametros, data::ftString, texto);
    if (eData) {
      rtl::TDateTime data;
      try {
        data = rtl::StrToDate(texto);
      } catch (const std::exception&) {
        throw EDataCriterio("Data Inválida!\n\rFormato válido : DD/MM/AAAA");
      }
      return NovoParametro(prefixo, contador, parametros, data::ftDateTime, data);
    }
    static const std::regex numero(R"([+-]?\d+([.,]\d+)?)");
    if (!std::regex_match(texto, numero)) throw ECriterioInvalido("Número inválido: " + texto);
    std::string ponto = texto;
    for (char& ch : ponto)
      if (ch == ',') ch = '.';
    if (ponto.find('.') == std::string::npos)
      return NovoParametro(prefixo, contador, parametros, data::ftLargeint,
                           static_cast<std::int64_t>(std::stoll(ponto)));
    return NovoParametro(prefixo, contador, parametros, data::ftFloat, std::stod(ponto));
  };

  std::string valores;
  if (c.operador == "DENTRO") {
    std::string lista;
    size_t ini = 0;
    for (;;) {
      size_t fim = c.valor1.find(',', ini);
      std::string parte =
          rtl::Trim(c.valor1.substr(ini, fim == std::string::npos ? fim : fim - ini));
      lista += (lista.empty() ? "" : ",") + valor(parte);
      if (fim == std::string::npos) break;
      ini = fim + 1;
    }
    valores = "(" + lista + ")";
  } else if (c.operador != "NULO") {
    std::string v = rtl::Trim(c.valor1);
    if (c.operador == "INICIADO") v = v + "%";
    if (c.operador == "FINALIZADO") v = "%" + v;
    if (c.operador == "CONTENDO") v = "%" + v + "%";
    valores = valor(v);
    if (c.operador == "ENTRE") valores += " AND " + valor(rtl::Trim(c.valor2));
  }
  return conector + "  " + data::QuotedName(c.campo) + " " + sqlOperador +
         (valores.empty() ? "" : " " + valores);
}
