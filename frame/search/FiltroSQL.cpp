#include "frame/search/FiltroSQL.h"

#include <regex>
#include <set>

#include "platform/data/Names.h"
#include "platform/data/OracleDialect.h"
#include "platform/rtl/SysUtils.h"

namespace {

using data::SqlToken;
using data::TokenKind;

// Words of the condition itself; any other name must be a field of the list or a function.
const std::set<std::string>& PalavrasDaCondicao() {
  static const std::set<std::string> palavras{"AND",  "OR",      "NOT",  "IS",     "NULL",
                                              "LIKE", "BETWEEN", "IN",   "ESCAPE", "CASE",
                                              "WHEN", "THEN",    "ELSE", "END",    "SYSDATE"};
  return palavras;
}

// Words that open a query of their own inside the condition.
const std::set<std::string>& PalavrasDeConsulta() {
  static const std::set<std::string> palavras{"SELECT", "FROM",  "WITH",     "EXISTS",
                                              "UNION",  "MINUS", "INTERSECT"};
  return palavras;
}

const std::set<std::string>& SinaisAceitos() {
  static const std::set<std::string> sinais{
      "=", "<>", "!=", "^=", "<", ">", "<=", ">=", "+", "-", "*", "/", "||", "(", ")", ","};
  return sinais;
}

std::string SemAspas(const std::string& nome) {
  std::string s;
  for (size_t i = 1; i + 1 < nome.size(); ++i) {
    s += nome[i];
    if (nome[i] == '"' && i + 2 < nome.size() && nome[i + 1] == '"') ++i;
  }
  return s;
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

std::string ProblemaCriterio(const std::string& criterio, const std::vector<std::string>& campos) {
  std::vector<SqlToken> tokens;
  try {
    tokens = data::TokenizeSql(criterio);
  } catch (const std::exception&) {
    return "Um texto entre aspas ou um comentário do critério não termina.";
  }
  std::set<std::string> nomes;  // upper case: a field is found however it is written
  for (const std::string& c : campos) nomes.insert(rtl::UpperCase(c));
  std::vector<const SqlToken*> sinais;  // without blanks
  for (const SqlToken& t : tokens)
    if (t.kind != TokenKind::Space) sinais.push_back(&t);
  auto texto = [&](size_t i) { return i < sinais.size() ? sinais[i]->text : std::string(); };
  int nivel = 0;
  for (size_t i = 0; i < sinais.size(); ++i) {
    const SqlToken& t = *sinais[i];
    switch (t.kind) {
      case TokenKind::Comment:
        return "Comentários não são aceitos no critério.";
      case TokenKind::Bind:
        return "Parâmetros (" + t.text + ") não são aceitos no critério.";
      case TokenKind::Ident:
      case TokenKind::QuotedIdent: {
        if (texto(i + 1) == ".") {
          // A dotted name reaches past the list: another schema's table, a sequence, a package.
          std::string nome = t.text;
          size_t j = i;
          while (texto(j + 1) == "." && j + 2 < sinais.size() && EhIdentificador(*sinais[j + 2])) {
            nome += "." + sinais[j + 2]->text;
            j += 2;
          }
          const std::string ultimo = rtl::UpperCase(sinais[j]->text);
          if (ultimo == "NEXTVAL" || ultimo == "CURRVAL")
            return "Sequências (\"" + nome + "\") não são aceitas no critério.";
          return "Nomes qualificados (\"" + nome +
                 "\") não são aceitos no critério: use só os campos da lista.";
        }
        const bool chamada = texto(i + 1) == "(";
        const std::string nome = t.kind == TokenKind::Ident ? t.upper : SemAspas(t.text);
        if (t.kind == TokenKind::Ident && PalavrasDeConsulta().count(t.upper))
          return "Sub-consultas (\"" + t.text + "\") não são aceitas no critério.";
        if (t.kind == TokenKind::Ident && (t.upper == "NEXTVAL" || t.upper == "CURRVAL"))
          return "Sequências (\"" + t.text + "\") não são aceitas no critério.";
        if (t.kind == TokenKind::Ident && PalavrasDaCondicao().count(t.upper)) {
          // NULL and SYSDATE are values: followed by a parenthesis they would read as a call.
          if (chamada && (t.upper == "NULL" || t.upper == "SYSDATE"))
            return "A função \"" + t.text + "\" não é aceita no critério.";
          break;
        }
        if (chamada) {
          if (t.kind != TokenKind::Ident || !data::IsScalarFunction(t.upper))
            return "A função \"" + t.text + "\" não é aceita no critério.";
        } else if (!nomes.count(rtl::UpperCase(nome))) {
          return "\"" + t.text + "\" não é um campo da lista nem uma palavra aceita no critério.";
        }
        break;
      }
      case TokenKind::Op:
        if (t.text == ";") return "O critério não pode encerrar o comando (\";\").";
        if (!SinaisAceitos().count(t.text))
          return "O sinal \"" + t.text + "\" não é aceito no critério.";
        if (t.text == "(") {
          ++nivel;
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
