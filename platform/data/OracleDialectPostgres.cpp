// The passes that turn the Oracle dialect into PostgreSQL text, after the
// engine-neutral ones (names, outer joins, ROWNUM limits, ||, division).
//
// What a reader of translated server SQL should know:
//   - Schemas are real schemas; names stay as written (the server folds
//     them to lower case, as Oracle folds them to upper case).
//   - Oracle built-ins become COALESCE/CASE or functions of the zelta_ora
//     schema (PgOracleSchema.cpp), which use orafce where it answers as
//     Oracle does and give NULL for empty text; a || b becomes
//     zelta_ora.cat(zelta_ora.txt(a), ...). A text a function lengthens past
//     4,000 characters (32,767 in a block's expression: the pl_ twins) is refused.
//   - SYSDATE, USER and UID read settings of the connection (zelta_ora.sysdate()).
//   - Stored functions of the host become placeholders :ORA$C<k>$ filled
//     in before the statement runs (Translation::calls).
//   - Subqueries in FROM get an alias (ORA$DT<n>) when they have none.
//   - ROWNUM outside a limit is row_number() OVER () in the select list and
//     a counter (zelta_ora.rownum) elsewhere.
#include <cctype>
#include <functional>
#include <map>
#include <set>

#include "platform/data/DialectTree.h"
#include "platform/rtl/Exceptions.h"

namespace data::dialect {
namespace {

using rtl::Exception;

std::string Text(const Level& lv) {
  std::string s;
  Emit(lv, s);
  return s;
}

bool IsAggregate(const std::string& upper) {
  static const std::set<std::string> s = {"COUNT",   "SUM",       "MIN",      "MAX",
                                          "AVG",     "STDDEV",    "VARIANCE", "ORA_LISTAGG",
                                          "LISTAGG", "STRING_AGG"};
  return s.count(upper) > 0;
}

// ---------------------------------------------------------------- types

// Digits of a whole-number type the server keeps in 64 bits (NUMBER(p), NUMBER(p,0), p <= 18);
// 0 for any other.
int WholeNumberDigits(const std::string& type, const Level& args) {
  if (type != "NUMBER" && type != "NUMERIC" && type != "DECIMAL") return 0;
  std::vector<Level> parts = SplitAt(args, ",");
  if (parts.empty() || parts.size() > 2 || parts[0].size() != 1 ||
      parts[0][0].tok.kind != TokenKind::Number)
    return 0;
  if (parts.size() == 2 && Text(parts[1]) != "0") return 0;
  const std::string& p = parts[0][0].tok.text;
  if (p.empty() || p.size() > 2 || p.find_first_not_of("0123456789") != std::string::npos) return 0;
  const int digits = std::stoi(p);
  return digits >= 1 && digits <= 18 ? digits : 0;
}

// Oracle type of a column or cast to the server's. DATE keeps milliseconds,
// as the embedded engine's day numbers do; text lengths are checked by the
// table's trigger (ORA-12899 names the column), so in a table the text types
// carry no length.
Level ServerType(const std::string& type, const Level* args, bool inTable) {
  auto arg = [&](size_t k) -> std::string {
    if (!args) return "";
    std::vector<Level> parts = SplitAt(*args, ",");
    return k < parts.size() ? Text(parts[k]) : "";
  };
  auto typed = [](const std::string& name, const std::string& inside) {
    Level out{MakeIdent(name)};
    if (!inside.empty()) {
      std::vector<SqlToken> toks = TokenizeSql(inside);
      Level kids;
      for (const SqlToken& t : toks)
        if (t.kind != TokenKind::Space) kids.push_back(Node(t));
      out.push_back(MakeGroup(std::move(kids)));
    }
    return out;
  };
  if (type == "NUMBER" || type == "NUMERIC" || type == "DECIMAL") {
    if (!args) return typed("numeric", "");
    if (inTable && WholeNumberDigits(type, *args) > 0) return typed("bigint", "");
    std::string p = arg(0), s = arg(1);
    if (p == "*") p = "38";
    return typed("numeric", s.empty() ? p : p + "," + s);
  }
  if (type == "INTEGER" || type == "INT" || type == "SMALLINT") return typed("bigint", "");
  if (type == "FLOAT") return typed("numeric", "");
  if (type == "VARCHAR2" || type == "VARCHAR" || type == "NVARCHAR2")
    return inTable || !args ? typed("varchar", "") : typed("varchar", arg(0));
  if (type == "CHAR" || type == "NCHAR")
    return inTable ? typed("bpchar", "") : typed("bpchar", args ? arg(0) : "1");
  if (type == "CLOB" || type == "NCLOB" || type == "LONG") return typed("text", "");
  if (type == "BLOB" || type == "RAW") return typed("bytea", "");
  if (type == "DATE") return typed("timestamp", "3");
  if (type == "TIMESTAMP") return typed("timestamp", args ? arg(0) : "6");
  return {};
}

bool IsOracleType(const std::string& upper) {
  static const std::set<std::string> s = {
      "NUMBER",   "NUMERIC", "DECIMAL",   "INTEGER", "INT",      "SMALLINT", "FLOAT",
      "VARCHAR2", "VARCHAR", "NVARCHAR2", "CHAR",    "NCHAR",    "CLOB",     "NCLOB",
      "LONG",     "BLOB",    "RAW",       "DATE",    "TIMESTAMP"};
  return s.count(upper) > 0;
}

// One column definition "NAME TYPE[(args)] ...": maps the type in place and
// returns the declared Oracle type ("" when the item is no column).
std::string ColumnDefinition(Level& item) {
  if (item.size() < 2 || !IsIdent(item[0]) || !IsIdent(item[1])) return "";
  const std::string& first = item[0].tok.upper;
  if (first == "CONSTRAINT" || first == "PRIMARY" || first == "UNIQUE" || first == "FOREIGN" ||
      first == "CHECK")
    return "";
  std::string type = item[1].tok.upper;
  if (!IsOracleType(type)) return "";
  bool hasArgs = item.size() > 2 && item[2].group;
  std::string declared = type;
  if (hasArgs) declared += "(" + Text(item[2].kids) + ")";
  if (type == "LONG" && item.size() > 2 && IsIdent(item[2], "RAW")) {
    declared = "LONG RAW";
    item.erase(item.begin() + 2);
    type = "RAW";
  }
  Level mapped = ServerType(type, hasArgs ? &item[2].kids : nullptr, true);
  const int digits = hasArgs ? WholeNumberDigits(type, item[2].kids) : 0;
  if (digits > 0) {
    // 64 bits hold more digits than the column was declared with; Oracle refuses them
    // (ORA-01438, which the driver reads off the constraint's name).
    const std::string bound = "1" + std::string(static_cast<size_t>(digits), '0');
    const std::string& column = item[0].tok.text;
    const std::string name = "ora_01438_" + item[0].tok.upper;
    for (const SqlToken& t : TokenizeSql("CONSTRAINT \"" + name + "\" CHECK (" + column + " > -" +
                                         bound + " AND " + column + " < " + bound + ")"))
      if (t.kind != TokenKind::Space) mapped.push_back(Node(t));
  }
  item.erase(item.begin() + 1, item.begin() + (hasArgs ? 3 : 2));
  item.insert(item.begin() + 1, mapped.begin(), mapped.end());
  return declared;
}

// CAST(x AS type) anywhere in a query.
void CastTypes(Level& lv) {
  for (size_t i = 0; i < lv.size(); ++i) {
    Node& n = lv[i];
    if (n.group) CastTypes(n.kids);
    if (!IsIdent(n, "CAST") || i + 1 >= lv.size() || !lv[i + 1].group) continue;
    Level& k = lv[i + 1].kids;
    size_t as = FindIdent(k, 0, {"AS"});
    if (as + 1 >= k.size() || !IsIdent(k[as + 1])) continue;
    std::string type = k[as + 1].tok.upper;
    if (!IsOracleType(type)) continue;
    bool hasArgs = as + 2 < k.size() && k[as + 2].group;
    Level mapped = ServerType(type, hasArgs ? &k[as + 2].kids : nullptr, false);
    k.erase(k.begin() + as + 1, k.begin() + as + (hasArgs ? 3 : 2));
    k.insert(k.begin() + as + 1, mapped.begin(), mapped.end());
  }
}

// ---------------------------------------------------------------- built-ins

bool StartsQuery(const Level& kids) {
  return !kids.empty() && (IsIdent(kids[0], "SELECT") || IsIdent(kids[0], "WITH") ||
                           (kids[0].group && StartsQuery(kids[0].kids)));
}

Level Wrap(const char* fn, Level args) {
  return Call(fn, std::move(args));
}

// Takes the arguments over.
Level Joined(std::vector<Level>& args) {
  return JoinWith(std::move(args), MakeOp(","));
}

struct PassState {
  int rownumSites = 0;
  int aliases = 0;
  size_t repeated = 0;  // nodes written more than once (DECODE's expression), in all
};

// Most a statement may repeat of its own text: past it, nested DECODEs would make the
// server's statement grow as a power of their depth.
constexpr size_t kMaxRepeated = 20000;

size_t NodeCount(const Level& lv) {
  size_t n = lv.size();
  for (const Node& k : lv)
    if (k.group) n += NodeCount(k.kids);
  return n;
}

bool HoldsBindOrCall(const Level& lv) {
  for (const Node& n : lv) {
    if (n.tok.kind == TokenKind::Bind || IsIdent(n, "ORA_CALL") || IsIdent(n, "ORA_TABLE"))
      return true;
    if (n.group && HoldsBindOrCall(n.kids)) return true;
  }
  return false;
}

// A search value that is never NULL: a number or a non-empty text ('' is NULL).
bool IsNonNullLiteral(const Level& v) {
  size_t k = v.size() == 2 && (IsOp(v[0], "-") || IsOp(v[0], "+")) ? 1 : 0;
  if (v.size() != k + 1 || v[k].group) return false;
  const SqlToken& t = v[k].tok;
  return t.kind == TokenKind::Number || (k == 0 && t.kind == TokenKind::String && t.text != "''");
}

// DECODE(e, s1, r1, ..., [d]) as CASE: NULL matches NULL, as in DECODE, so each WHEN compares
// e again. An e of more than a name or a value (a DECODE inside, say) searched for values that
// are never NULL stands once instead (CASE e WHEN s1 ...): repeated, nested DECODEs would grow
// as a power of their depth. An e holding a bind or a stored call (a bind once the call is
// made) keeps the first form, where the server learns the bind's type from the values it is
// compared with; as the CASE's subject it would be text.
Level DecodeCase(std::vector<Level>& a, PassState& st) {
  if (a.size() < 3) throw Exception("ORA-00938: not enough arguments for function");
  bool literals = NodeCount(a[0]) > 3 && !HoldsBindOrCall(a[0]);
  for (size_t k = 1; k + 1 < a.size(); k += 2) literals = literals && IsNonNullLiteral(a[k]);
  Level out{MakeIdent("CASE")};
  if (literals) {
    out.push_back(MakeGroup(std::move(a[0])));
    for (size_t k = 1; k + 1 < a.size(); k += 2) {
      out.push_back(MakeIdent("WHEN"));
      out.push_back(MakeGroup(std::move(a[k])));
      out.push_back(MakeIdent("THEN"));
      out.push_back(MakeGroup(std::move(a[k + 1])));
    }
  } else {
    st.repeated += NodeCount(a[0]) * ((a.size() - 1) / 2 - 1);
    if (st.repeated > kMaxRepeated)
      throw Exception(
          "Comando SQL complexo demais para o servidor: DECODE dentro de DECODE repete a "
          "expressão comparada vezes demais");
    for (size_t k = 1; k + 1 < a.size(); k += 2) {
      out.push_back(MakeIdent("WHEN"));
      out.push_back(MakeGroup(a[0]));
      out.push_back(MakeIdent("IS"));
      out.push_back(MakeIdent("NOT"));
      out.push_back(MakeIdent("DISTINCT"));
      out.push_back(MakeIdent("FROM"));
      out.push_back(MakeGroup(std::move(a[k])));
      out.push_back(MakeIdent("THEN"));
      out.push_back(MakeGroup(std::move(a[k + 1])));
    }
  }
  if (a.size() % 2 == 0) {
    out.push_back(MakeIdent("ELSE"));
    out.push_back(MakeGroup(std::move(a.back())));
  }
  out.push_back(MakeIdent("END"));
  return {MakeGroup(std::move(out))};
}

void Builtins(Level& lv, PassState& st, bool inAggregate, bool selectList);

// Maps one call fn(args) found at lv[i], lv[i + 1]; returns the nodes that replace both.
bool MapCall(const std::string& fn, std::vector<Level>& a, Level& out, PassState& st,
             bool inAggregate, bool selectList) {
  static const std::map<std::string, const char*> renamed = {
      {"TRUNC", "zelta_ora.trunc"},
      {"ROUND", "zelta_ora.round"},
      {"TO_CHAR", "zelta_ora.to_char"},
      {"TO_DATE", "zelta_ora.to_date"},
      {"TO_NUMBER", "zelta_ora.to_number"},
      {"LPAD", "zelta_ora.lpad"},
      {"RPAD", "zelta_ora.rpad"},
      {"INSTR", "zelta_ora.instr"},
      {"SUBSTR", "zelta_ora.substr"},
      {"LENGTH", "zelta_ora.length"},
      {"UPPER", "zelta_ora.upper"},
      {"LOWER", "zelta_ora.lower"},
      {"INITCAP", "zelta_ora.initcap"},
      {"TRIM", "zelta_ora.trim"},
      {"LTRIM", "zelta_ora.ltrim"},
      {"RTRIM", "zelta_ora.rtrim"},
      {"REPLACE", "zelta_ora.replace"},
      {"ORA_PL_LPAD", "zelta_ora.pl_lpad"},
      {"ORA_PL_RPAD", "zelta_ora.pl_rpad"},
      {"ORA_PL_REPLACE", "zelta_ora.pl_replace"},
      {"TRANSLATE", "zelta_ora.translate"},
      {"CHR", "zelta_ora.chr"},
      {"ASCII", "zelta_ora.ascii"},
      {"ADD_MONTHS", "zelta_ora.add_months"},
      {"LAST_DAY", "zelta_ora.last_day"},
      {"MONTHS_BETWEEN", "zelta_ora.months_between"},
      {"GREATEST", "zelta_ora.greatest"},
      {"LEAST", "zelta_ora.least"},
      {"MOD", "zelta_ora.mod"},
  };
  if ((fn == "MAX" || fn == "MIN") && a.size() > 1) {
    // Several values: the scalar form (Oracle's MAX takes one; the dialect
    // writes this form itself).
    out = Wrap(fn == "MAX" ? "GREATEST" : "LEAST", Joined(a));
  } else if (fn == "NVL") {
    if (a.size() != 2) throw Exception("ORA-00909: invalid number of arguments");
    out = Wrap("COALESCE", Joined(a));
  } else if (fn == "NVL2") {
    if (a.size() != 3) throw Exception("ORA-00909: invalid number of arguments");
    Level c{MakeIdent("CASE"),
            MakeIdent("WHEN"),
            MakeGroup(std::move(a[0])),
            MakeIdent("IS"),
            MakeIdent("NOT"),
            MakeIdent("NULL"),
            MakeIdent("THEN"),
            MakeGroup(std::move(a[1])),
            MakeIdent("ELSE"),
            MakeGroup(std::move(a[2])),
            MakeIdent("END")};
    out = {MakeGroup(std::move(c))};
  } else if (fn == "DECODE") {
    out = DecodeCase(a, st);
  } else if (fn == "ORA_CONCAT" || fn == "ORA_PL_CONCAT") {
    std::vector<Level> texts;
    for (Level& x : a) texts.push_back(Wrap("zelta_ora.txt", std::move(x)));
    out = Wrap(fn == "ORA_CONCAT" ? "zelta_ora.cat" : "zelta_ora.pl_cat", Joined(texts));
  } else if (fn == "ORA_LISTAGG") {
    // ORA_LISTAGG(value, separator, key1, desc1, ...)
    if (a.size() < 2) throw Exception("LISTAGG needs a value");
    Level args = Wrap("zelta_ora.txt", std::move(a[0]));
    args.push_back(MakeOp(","));
    bool noSeparator = a[1].size() == 1 && IsIdent(a[1][0], "NULL");
    if (noSeparator)
      args.push_back(MakeIdent("zelta_ora.nosep"));
    else
      args.insert(args.end(), a[1].begin(), a[1].end());
    if (noSeparator) args.insert(args.end(), {MakeGroup({})});
    for (size_t k = 2; k + 1 < a.size(); k += 2) {
      args.push_back(k == 2 ? MakeIdent("ORDER") : MakeOp(","));
      if (k == 2) args.push_back(MakeIdent("BY"));
      args.insert(args.end(), a[k].begin(), a[k].end());
      if (a[k + 1].size() == 1 && a[k + 1][0].tok.text == "1") args.push_back(MakeIdent("DESC"));
    }
    out = Wrap("zelta_ora.lista", Wrap("string_agg", std::move(args)));
  } else if (fn == "ORA_ROWNUM") {
    if (selectList && !inAggregate) {
      out = Wrap("row_number", {});
      out.push_back(MakeIdent("OVER"));
      out.push_back(MakeGroup({}));
    } else {
      // Numbered as rows come, one counter per place in the statement.
      out = Wrap("zelta_ora.rownum", {Node(SqlToken{TokenKind::Bind, ":ORA$RUN$", "ORA$RUN$"}),
                                      MakeOp(","), MakeNumber(std::to_string(++st.rownumSites))});
    }
  } else if (fn == "FLOOR" || fn == "CEIL" || fn == "SIGN" || fn == "SQRT" || fn == "POWER") {
    // The server takes a whole number for double precision in these, which loses digits.
    std::vector<Level> numbers;
    for (Level& x : a) {
      x.insert(x.end(), {MakeIdent("AS"), MakeIdent("numeric")});
      numbers.push_back(Wrap("CAST", std::move(x)));
    }
    out = Wrap(fn.c_str(), Joined(numbers));
  } else {
    auto it = renamed.find(fn);
    if (it == renamed.end()) return false;
    out = Wrap(it->second, Joined(a));
  }
  return true;
}

// Splits a call's kids into arguments; f() gives none.
std::vector<Level> Arguments(const Level& kids) {
  if (kids.empty()) return {};
  return SplitAt(kids, ",");
}
std::vector<Level> Arguments(Level&& kids) {
  if (kids.empty()) return {};
  return SplitAt(std::move(kids), ",");
}

// inAggregate: inside the arguments of an aggregate; selectList: inside an
// item of a select list (where a window function may stand).
void Builtins(Level& lv, PassState& st, bool inAggregate, bool selectList) {
  bool query = !lv.empty() && IsIdent(lv[0], "SELECT");
  bool inSelect = false;
  Level out;
  for (size_t i = 0; i < lv.size(); ++i) {
    Node& n = lv[i];
    if (IsIdent(n, "SELECT")) inSelect = true;
    if (IsIdent(n, "FROM") || IsIdent(n, "WHERE")) inSelect = false;
    bool here = query ? inSelect : selectList;
    if (n.group) {
      bool sub = StartsQuery(n.kids);
      Builtins(n.kids, st, !sub && inAggregate, !sub && here);
      out.push_back(std::move(n));
      continue;
    }
    bool call = IsIdent(n) && i + 1 < lv.size() && lv[i + 1].group &&
                !(!out.empty() && IsOp(out.back(), "."));
    if (!call) {
      out.push_back(std::move(n));
      continue;
    }
    const std::string fn = n.tok.upper;
    Level& kids = lv[i + 1].kids;
    // Arguments first, so that nested calls are already mapped; each level is visited once
    // (a word before a sub-query, IN or EXISTS, is no call: its query is a level of its own).
    bool sub = !kids.empty() && (IsIdent(kids[0], "SELECT") || IsIdent(kids[0], "WITH"));
    Builtins(kids, st, !sub && (inAggregate || IsAggregate(fn)), !sub && here);
    ++i;
    Level mapped;
    if (!sub) {
      std::vector<Level> args = Arguments(std::move(kids));
      if (MapCall(fn, args, mapped, st, inAggregate, here)) {
        Append(out, std::move(mapped));
        continue;
      }
      kids = JoinWith(std::move(args), MakeOp(","));  // no built-in: the call stays as it was
    }
    out.push_back(std::move(n));
    out.push_back(std::move(lv[i]));
  }
  lv = std::move(out);
}

// ---------------------------------------------------------------- structure

// Subqueries in FROM without an alias get one (the server asks for it).
void DerivedAliases(Level& lv, PassState& st) {
  bool inFrom = false;
  for (size_t i = 0; i < lv.size(); ++i) {
    Node& n = lv[i];
    if (n.group) {
      DerivedAliases(n.kids, st);
      bool tablePlace = i > 0 && (IsIdent(lv[i - 1], "FROM") || IsIdent(lv[i - 1], "JOIN") ||
                                  (inFrom && IsOp(lv[i - 1], ",")) || IsIdent(lv[i - 1], "USING"));
      if (tablePlace && StartsQuery(n.kids)) {
        bool aliased =
            i + 1 < lv.size() && ((IsIdent(lv[i + 1]) && !IsKeyword(lv[i + 1].tok.upper) &&
                                   lv[i + 1].tok.upper != "ON") ||
                                  lv[i + 1].tok.kind == TokenKind::QuotedIdent);
        if (!aliased)
          lv.insert(lv.begin() + i + 1, MakeIdent("ORA$DT" + std::to_string(++st.aliases)));
      }
      continue;
    }
    if (IsIdent(n)) {
      const std::string& u = n.tok.upper;
      if (u == "FROM" || u == "USING")
        inFrom = true;
      else if (u == "WHERE" || u == "GROUP" || u == "ORDER" || u == "HAVING" || u == "UNION" ||
               u == "EXCEPT" || u == "INTERSECT" || u == "CONNECT" || u == "START" ||
               u == "LIMIT" || u == "ON" || u == "SET" || u == "FOR")
        inFrom = false;
    }
  }
}

bool HasAggregateOrSet(const Level& lv) {
  for (size_t i = 0; i < lv.size(); ++i) {
    const Node& n = lv[i];
    if (IsIdent(n, "DISTINCT") || IsIdent(n, "GROUP") || IsIdent(n, "UNION") ||
        IsIdent(n, "EXCEPT") || IsIdent(n, "INTERSECT"))
      return true;
    if (IsIdent(n) && IsAggregate(n.tok.upper) && i + 1 < lv.size() && lv[i + 1].group) return true;
    if (n.group && !StartsQuery(n.kids) && HasAggregateOrSet(n.kids)) return true;
  }
  return false;
}

// FOR UPDATE stays (real row locks) where the server allows it.
void ForUpdate(Level& lv) {
  for (Node& n : lv)
    if (n.group) ForUpdate(n.kids);
  size_t f = 0;
  while (f + 1 < lv.size() && !(IsIdent(lv[f], "FOR") && IsIdent(lv[f + 1], "UPDATE"))) ++f;
  if (f + 1 >= lv.size()) return;
  if (HasAggregateOrSet(Level(lv.begin(), lv.begin() + f))) {
    lv.erase(lv.begin() + f, lv.end());
    return;
  }
  // FOR UPDATE OF a.col: the server locks tables, named by their alias.
  size_t of = FindIdent(lv, f + 2, {"OF"});
  if (of < lv.size()) {
    Level tail(lv.begin() + of + 1, lv.end());
    size_t stop = FindIdent(tail, 0, {"NOWAIT", "WAIT", "SKIP"});
    Level rest(tail.begin() + stop, tail.end());
    std::vector<Level> items = SplitAt(Level(tail.begin(), tail.begin() + stop), ",");
    Level tables;
    for (Level& it : items) {
      if (it.size() >= 3 && IsOp(it[it.size() - 2], ".")) it.erase(it.end() - 2, it.end());
      if (!tables.empty()) tables.push_back(MakeOp(","));
      tables.insert(tables.end(), it.begin(), it.end());
    }
    lv.erase(lv.begin() + of + 1, lv.end());
    lv.insert(lv.end(), tables.begin(), tables.end());
    lv.insert(lv.end(), rest.begin(), rest.end());
  }
  // WAIT n has no counterpart: the connection's lock timeout applies.
  size_t wait = FindIdent(lv, f + 2, {"WAIT"});
  if (wait < lv.size()) lv.erase(lv.begin() + wait, lv.begin() + std::min(wait + 2, lv.size()));
}

// Quoted names are matched as the embedded engine matches them, whatever
// their case (a column aliased "Nome" is found as "NOME", and the session
// gives every column name in capitals anyway): the server stores names in
// lower case. A quoted name with letters beyond ASCII ("Código") is an alias
// written for people: it keeps its case, as the session gives it as written.
// An empty quoted name is the empty text there.
void QuotedNames(Level& lv) {
  for (Node& n : lv) {
    if (n.group) {
      QuotedNames(n.kids);
      continue;
    }
    if (n.tok.kind != TokenKind::QuotedIdent) continue;
    if (n.tok.text == "\"\"") {
      n = MakeString("");
      continue;
    }
    bool beyondAscii = false;
    for (unsigned char c : n.tok.text) beyondAscii = beyondAscii || c >= 0x80;
    if (beyondAscii) continue;
    for (char& c : n.tok.text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
}

// DUAL and the dictionary views live in the zelta_ora schema, which stays off
// the search path (its functions carry Oracle's names). ROWID is the row's
// place in its table.
void ServerObjects(Level& lv) {
  for (size_t i = 0; i < lv.size(); ++i) {
    Node& n = lv[i];
    if (n.group) {
      ServerObjects(n.kids);
      continue;
    }
    if (!IsIdent(n) || (i > 0 && IsOp(lv[i - 1], ".")) ||
        (i + 1 < lv.size() && IsOp(lv[i + 1], ".")))
      continue;
    if (n.tok.upper == "DUAL")
      n = MakeIdent("zelta_ora.dual");
    else if (n.tok.upper == "ALL_TAB_COLUMNS")
      n = MakeIdent("zelta_ora.all_tab_columns");
    else if (n.tok.upper == "ALL_USERS")
      n = MakeIdent("zelta_ora.all_users");
    else if (n.tok.upper == "ROWID")
      n = MakeIdent("ctid");  // the row's place; it moves when the row is updated
  }
}

// MERGE: Oracle's "UPDATE SET ... WHERE c" of the matched branch is the
// server's "WHEN MATCHED AND c THEN UPDATE SET ...", likewise for the insert.
void Merge(Level& lv) {
  if (lv.empty() || !IsIdent(lv[0], "MERGE")) return;
  // The ON condition keeps its parentheses: the server reads them as an expression.
  std::vector<size_t> whens;
  for (size_t i = 0; i < lv.size(); ++i)
    if (IsIdent(lv[i], "WHEN")) whens.push_back(i);
  whens.push_back(lv.size());
  Level out(lv.begin(), lv.begin() + static_cast<long>(whens[0]));
  for (size_t w = 0; w + 1 < whens.size(); ++w) {
    Level clause(lv.begin() + static_cast<long>(whens[w]),
                 lv.begin() + static_cast<long>(whens[w + 1]));
    size_t then = FindIdent(clause, 0, {"THEN"});
    if (then == clause.size()) throw Exception("MERGE: WHEN without THEN");
    if (FindIdent(clause, then, {"DELETE"}) < clause.size())
      throw Exception("MERGE ... DELETE WHERE is not supported; delete in a statement of its own");
    size_t where = FindIdent(clause, then, {"WHERE"});
    Level cond;
    if (where < clause.size()) {
      cond.assign(clause.begin() + static_cast<long>(where) + 1, clause.end());
      clause.erase(clause.begin() + static_cast<long>(where), clause.end());
    }
    // SET t.col = ...: the target column stands bare.
    size_t set = FindIdent(clause, then, {"SET"});
    if (set < clause.size()) {
      bool start = true;
      for (size_t k = set + 1; k < clause.size(); ++k) {
        if (start && k + 3 < clause.size() && IsIdent(clause[k]) && IsOp(clause[k + 1], ".") &&
            IsIdent(clause[k + 2]) && IsOp(clause[k + 3], "=")) {
          clause.erase(clause.begin() + static_cast<long>(k),
                       clause.begin() + static_cast<long>(k) + 2);
        }
        start = IsOp(clause[k], ",");
      }
    }
    if (!cond.empty()) {
      Level extra{MakeIdent("AND"), MakeGroup(std::move(cond))};
      clause.insert(clause.begin() + static_cast<long>(then), extra.begin(), extra.end());
    }
    out.insert(out.end(), clause.begin(), clause.end());
  }
  lv = std::move(out);
}

// ---------------------------------------------------------------- stored calls

bool IsCallPlaceholder(const Node& n) {
  const std::string& u = n.tok.upper;
  if (n.tok.kind != TokenKind::Bind || u.size() < 7 || u.compare(0, 5, "ORA$C") != 0 ||
      u.back() != '$')
    return false;
  for (size_t i = 5; i + 1 < u.size(); ++i)
    if (!std::isdigit(static_cast<unsigned char>(u[i]))) return false;
  return true;
}

// The call a placeholder stands for; the translator made them all, so one
// outside the table is a fault of ours, reported rather than read.
Translation::Call& CallOf(const Node& n, Translation& t) {
  const std::string& u = n.tok.upper;
  size_t k = 0;
  for (size_t i = 5; i + 1 < u.size(); ++i) {
    k = k * 10 + static_cast<size_t>(u[i] - '0');
    if (k >= t.calls.size()) break;
  }
  if (k >= t.calls.size()) throw Exception("Unknown stored function placeholder: " + n.tok.text);
  return t.calls[k];
}

// Which calls' placeholders stand in a level.
void PlaceholdersIn(const Level& lv, Translation& t, std::set<size_t>& out) {
  for (const Node& n : lv) {
    if (IsCallPlaceholder(n)) out.insert(static_cast<size_t>(&CallOf(n, t) - t.calls.data()));
    if (n.group) PlaceholdersIn(n.kids, t, out);
  }
}

// Whether the level reads columns or rows: any name that is neither a
// keyword nor a function, or a subquery.
bool ReadsColumns(const Level& lv) {
  for (size_t i = 0; i < lv.size(); ++i) {
    const Node& n = lv[i];
    if (n.group) {
      if (StartsQuery(n.kids) || ReadsColumns(n.kids)) return true;
      continue;
    }
    if (IsCallPlaceholder(n)) return true;
    if (n.tok.kind == TokenKind::QuotedIdent) return true;
    if (n.tok.kind != TokenKind::Ident) continue;
    const std::string& u = n.tok.upper;
    bool function = i + 1 < lv.size() && lv[i + 1].group;
    if (function || IsKeyword(u) || u == "NULL" || u == "TRUE" || u == "FALSE" || u == "CASE" ||
        u == "WHEN" || u == "THEN" || u == "ELSE" || u == "END" || u == "IS" || u == "NOT" ||
        u == "AND" || u == "OR" || u == "BOTH" || u == "LEADING" || u == "TRAILING" ||
        u == "INTERVAL" || u == "DAY" || u == "MONTH" || u == "YEAR" || u == "HOUR" ||
        u == "MINUTE" || u == "SECOND")
      continue;
    if (i > 0 && IsOp(lv[i - 1], ".")) continue;  // zelta_ora.fn
    if (u.compare(0, 10, "ZELTA_ORA.") == 0) continue;
    return true;
  }
  return false;
}

bool HasCall(const Level& lv) {
  for (const Node& n : lv) {
    if (IsCallPlaceholder(n)) return true;
    if (n.group && HasCall(n.kids)) return true;
    if (IsIdent(n, "ORA_CALL")) return true;
  }
  return false;
}

// Where a query level reads its rows: the FROM list, and the WHERE
// conditions that hold no call (a superset of the rows is enough to know the
// arguments of a call). A subquery among them stays: it is often what narrows
// a list to the rows shown, and one that reads a query around fails the
// gathering, which then joins that query.
struct RowSource {
  std::string from;   // "" when the level reads no table
  std::string where;  // "" when no condition is kept
  bool empty() const { return from.empty(); }
  std::string Text() const { return " FROM " + from + (where.empty() ? "" : " WHERE " + where); }
};

RowSource Source(const Level& q) {
  size_t start = 0;
  Level from;
  if (!q.empty() && IsIdent(q[0], "UPDATE")) {
    size_t set = FindIdent(q, 1, {"SET"});
    from.assign(q.begin() + 1, q.begin() + static_cast<long>(set));
    start = set;
  } else if (q.size() > 1 && IsIdent(q[0], "DELETE")) {
    size_t f = FindIdent(q, 1, {"FROM"});
    size_t w = FindIdent(q, f, {"WHERE"});
    if (f == q.size()) return {};
    from.assign(q.begin() + static_cast<long>(f) + 1, q.begin() + static_cast<long>(w));
    start = w;
  } else {
    size_t f = FindIdent(q, 0, {"FROM"});
    if (f == q.size()) return {};
    size_t e = FindIdent(q, f + 1,
                         {"WHERE", "GROUP", "ORDER", "HAVING", "UNION", "EXCEPT", "INTERSECT",
                          "LIMIT", "CONNECT", "START", "FOR"});
    from.assign(q.begin() + static_cast<long>(f) + 1, q.begin() + static_cast<long>(e));
    start = e;
  }
  RowSource out;
  if (from.empty()) return out;
  out.from = Text(from);
  size_t w = FindIdent(q, start, {"WHERE"});
  if (w < q.size()) {
    size_t e = FindIdent(q, w + 1,
                         {"GROUP", "ORDER", "HAVING", "UNION", "EXCEPT", "INTERSECT", "LIMIT",
                          "CONNECT", "START", "FOR", "RETURNING"});
    Level cond(q.begin() + static_cast<long>(w) + 1, q.begin() + static_cast<long>(e));
    std::vector<Level> kept;
    if (FindIdent(cond, 0, {"OR"}) == cond.size())
      for (Level& p : SplitConditions(cond))
        if (!p.empty() && !HasCall(p)) kept.push_back(std::move(p));
    if (!kept.empty()) out.where = Text(JoinWith(kept, MakeIdent("AND")));
  }
  return out;
}

bool IsQueryLevel(const Level& lv) {
  return !lv.empty() &&
         (IsIdent(lv[0], "SELECT") || IsIdent(lv[0], "UPDATE") || IsIdent(lv[0], "DELETE"));
}

// The member of a compound statement (UNION ...) that holds position i: [b, e).
std::pair<size_t, size_t> MemberRange(const Level& lv, size_t i) {
  size_t b = 0, e = lv.size();
  for (size_t k = 0; k < lv.size(); ++k) {
    if (!(IsIdent(lv[k], "UNION") || IsIdent(lv[k], "EXCEPT") || IsIdent(lv[k], "INTERSECT")))
      continue;
    if (k < i)
      b = k + 1 + (k + 1 < lv.size() && IsIdent(lv[k + 1], "ALL") ? 1 : 0);
    else if (e == lv.size())
      e = k;
  }
  return {b, e};
}

Level MemberAt(const Level& lv, size_t i) {
  auto [b, e] = MemberRange(lv, i);
  return Level(lv.begin() + static_cast<long>(b), lv.begin() + static_cast<long>(e));
}

// SELECT DISTINCT gives a bare NULL of its list the type text on the server,
// which then no longer matches a number or date of another member of a UNION
// (or the column an INSERT fills); on Oracle NULL has no type. Grouping by the
// other items finds the same rows and leaves the NULLs untyped.
void DistinctNulls(Level& lv) {
  for (Node& n : lv)
    if (n.group) DistinctNulls(n.kids);
  for (size_t mb = 0; mb + 1 < lv.size(); ++mb) {
    // A member of a compound query, or the query of INSERT ... SELECT.
    if (!IsIdent(lv[mb], "SELECT") || !IsIdent(lv[mb + 1], "DISTINCT")) continue;
    size_t me = MemberRange(lv, mb).second;
    Level member(lv.begin() + static_cast<long>(mb), lv.begin() + static_cast<long>(me));
    size_t from = FindIdent(member, 2, {"FROM"});
    size_t end = FindIdent(member, from, {"GROUP", "HAVING", "ORDER", "LIMIT", "FOR"});
    if (from == member.size() ||
        (end < member.size() && (IsIdent(member[end], "GROUP") || IsIdent(member[end], "HAVING"))))
      continue;
    std::vector<Level> items = SplitAt(Level(member.begin() + 2, member.begin() + from), ",");
    Level positions;
    bool anyNull = false;
    for (size_t k = 0; k < items.size(); ++k) {
      const Level& it = items[k];
      bool aliased = (it.size() == 2 && IsIdent(it[1])) ||
                     (it.size() == 3 && IsIdent(it[1], "AS") && IsIdent(it[2]));
      if (!it.empty() && IsIdent(it[0], "NULL") && (it.size() == 1 || aliased)) {
        anyNull = true;
        continue;
      }
      if (HasAggregateOrSet(it)) {
        anyNull = false;
        break;
      }
      if (!positions.empty()) positions.push_back(MakeOp(","));
      positions.push_back(MakeNumber(std::to_string(k + 1)));
    }
    if (!anyNull || positions.empty()) continue;
    positions.insert(positions.begin(), {MakeIdent("GROUP"), MakeIdent("BY")});
    lv.insert(lv.begin() + static_cast<long>(mb + end), positions.begin(), positions.end());
    lv.erase(lv.begin() + static_cast<long>(mb) + 1);
  }
}

// Whether node i of a query level stands in the FROM list of its member.
bool InFromList(const Level& lv, size_t i) {
  auto [b, e] = MemberRange(lv, i);
  Level q(lv.begin() + static_cast<long>(b), lv.begin() + static_cast<long>(e));
  size_t at = i - b;
  size_t f = FindIdent(q, 0, {"FROM"});
  if (f >= at) return false;
  size_t end = FindIdent(q, f + 1,
                         {"WHERE", "GROUP", "ORDER", "HAVING", "LIMIT", "CONNECT", "START", "FOR"});
  return at < end;
}

// Whether the arguments of a pipelined call read columns; calls inside them
// that read none are values worked out before the statement runs.
bool ReadsColumnsBesideValues(const Level& lv, Translation& t) {
  Level plain = lv;
  std::function<void(Level&)> strip = [&](Level& l) {
    for (Node& n : l) {
      if (IsCallPlaceholder(n) && CallOf(n, t).sources.empty())
        n = MakeIdent("NULL");
      else if (n.group)
        strip(n.kids);
    }
  };
  strip(plain);
  return ReadsColumns(plain);
}

// Replaces ORA_CALL('ROUTINE', args) by placeholders, innermost first (the
// arguments of a call may hold the placeholders of calls inside them).
// A function of the server's own stands where the call was: its arguments as they are.
void ServerCall(Level& lv, size_t i, const std::string& name, const std::vector<Level>& args) {
  std::vector<Level> rest(args.begin() + 1, args.end());
  Level kids = JoinWith(rest, MakeOp(","));
  Level call = Call(name, std::move(kids));
  lv.erase(lv.begin() + static_cast<long>(i), lv.begin() + static_cast<long>(i) + 2);
  lv.insert(lv.begin() + static_cast<long>(i), call.begin(), call.end());
}

void Calls(Level& lv, Translation& t, std::vector<std::set<size_t>>& inside,
           const ServerFunctionNames* server) {
  for (Node& n : lv)
    if (n.group) Calls(n.kids, t, inside, server);
  for (size_t i = 0; i + 1 < lv.size(); ++i) {
    bool table = IsIdent(lv[i], "ORA_TABLE");
    if (!(IsIdent(lv[i], "ORA_CALL") || table) || !lv[i + 1].group) continue;
    std::vector<Level> args = Arguments(lv[i + 1].kids);
    if (args.empty() || args[0].size() != 1 || args[0][0].tok.kind != TokenKind::String)
      throw Exception("Stored function call without a name");
    Translation::Call c;
    std::string quoted = args[0][0].tok.text;
    c.routine = quoted.substr(1, quoted.size() - 2);
    c.table = table;
    if (!table && server) {
      auto known = server->find(c.routine);
      if (known != server->end()) {
        ServerCall(lv, i, known->second, args);
        continue;
      }
    }
    bool columns = false;
    std::set<size_t> held;
    for (size_t k = 1; k < args.size(); ++k) {
      c.args.push_back(Text(args[k]));
      columns = columns || (table ? ReadsColumnsBesideValues(args[k], t) : ReadsColumns(args[k]));
      PlaceholdersIn(args[k], t, held);
    }
    if (table && columns)
      throw Exception("TABLE(" + c.routine +
                      ") on the server database takes values, binds and calls on them as "
                      "arguments, not columns of the query");
    inside.push_back(std::move(held));
    std::string name = "ORA$C" + std::to_string(t.calls.size()) + "$";
    lv.erase(lv.begin() + static_cast<long>(i), lv.begin() + static_cast<long>(i) + 2);
    lv.insert(lv.begin() + static_cast<long>(i), Node(SqlToken{TokenKind::Bind, ":" + name, name}));
    if (columns) c.sources.push_back("?");  // filled in by CallSources
    t.calls.push_back(std::move(c));
  }
}

RowSource JoinSources(const RowSource& inner, const RowSource& outer) {
  RowSource out;
  out.from = inner.from + ", " + outer.from;
  if (inner.where.empty() || outer.where.empty())
    out.where = inner.where.empty() ? outer.where : inner.where;
  else
    out.where = "(" + inner.where + ") AND (" + outer.where + ")";
  return out;
}

struct SourceScope {
  std::vector<RowSource> outer;  // rows of the queries around, outermost first
  const Level* query = nullptr;  // the query level holding the nodes visited
  size_t index = 0;              // the node of that level that leads to them
};

// Fills the sources of the calls that read columns from the final tree: the
// query holding the call, then that query joined with each one around it (a
// correlated subquery reads the columns of the query around it).
void CallSources(const Level& lv, SourceScope scope, Translation& t) {
  bool query = IsQueryLevel(lv);
  for (size_t i = 0; i < lv.size(); ++i) {
    const Node& n = lv[i];
    SourceScope here = scope;
    if (query) {
      here.query = &lv;
      here.index = i;
    }
    if (IsCallPlaceholder(n)) {
      Translation::Call& c = CallOf(n, t);
      if (c.sources.size() == 1 && c.sources[0] == "?") {
        c.sources.clear();
        RowSource joined;
        if (here.query) joined = Source(MemberAt(*here.query, here.index));
        if (!joined.empty()) c.sources.push_back(joined.Text());
        for (auto it = here.outer.rbegin(); it != here.outer.rend(); ++it) {
          joined = joined.empty() ? *it : JoinSources(joined, *it);
          c.sources.push_back(joined.Text());
        }
        if (c.sources.empty()) c.sources.push_back("");
      }
      continue;
    }
    if (!n.group) continue;
    if (IsQueryLevel(n.kids)) {
      SourceScope inner;
      // A subquery in FROM reads nothing of its neighbours.
      bool derived = here.query && InFromList(*here.query, here.index);
      if (!derived) {
        inner.outer = here.outer;
        if (here.query) {
          RowSource own = Source(MemberAt(*here.query, here.index));
          if (!own.empty()) inner.outer.push_back(own);
        }
      }
      CallSources(n.kids, inner, t);
    } else {
      CallSources(n.kids, here, t);
    }
  }
}

}  // namespace

// ---------------------------------------------------------------- entry points

void PostgresStatement(Level& lv, StatementKind kind, Translation& t,
                       const ServerFunctionNames* server) {
  PassState st;
  CastTypes(lv);
  QuotedNames(lv);
  ServerObjects(lv);
  Builtins(lv, st, false, false);
  DerivedAliases(lv, st);
  ForUpdate(lv);
  DistinctNulls(lv);
  if (kind == StatementKind::Dml) Merge(lv);
  if (kind == StatementKind::Ddl) return;
  std::vector<std::set<size_t>> inside;  // per call: the calls in its arguments
  Calls(lv, t, inside, server);
  if (t.calls.empty()) return;
  CallSources(lv, SourceScope{}, t);
  // A call inside another's arguments reads the rows the outer one reads.
  for (bool changed = true; changed;) {
    changed = false;
    for (size_t k = 0; k < t.calls.size(); ++k) {
      auto& inner = t.calls[k];
      if (inner.sources.size() != 1 || inner.sources[0] != "?") continue;
      for (size_t o = 0; o < t.calls.size(); ++o) {
        const auto& outer = t.calls[o];
        if (!inside[o].count(k) || (outer.sources.size() == 1 && outer.sources[0] == "?")) continue;
        inner.sources = outer.sources.empty() ? std::vector<std::string>{""} : outer.sources;
        changed = true;
        break;
      }
    }
  }
}

void PostgresColumnTypes(Level& lv, Translation& t) {
  // CREATE TABLE name (columns ...)   |   ALTER TABLE name ADD COLUMN def
  size_t table = FindIdent(lv, 0, {"TABLE"});
  if (IsIdent(lv[0], "CREATE")) {
    for (size_t i = table + 1; i < lv.size(); ++i) {
      if (IsIdent(lv[i], "AS")) return;  // CREATE TABLE ... AS SELECT: types come from the query
      if (!lv[i].group) continue;
      std::vector<Level> items = SplitAt(lv[i].kids, ",");
      for (Level& item : items) {
        std::string declared = ColumnDefinition(item);
        if (!declared.empty()) t.columnTypes.emplace_back(item[0].tok.upper, declared);
      }
      lv[i].kids = JoinWith(items, MakeOp(","));
      return;
    }
    return;
  }
  // ALTER TABLE t ADD [COLUMN] name type ...
  size_t add = FindIdent(lv, table, {"ADD"});
  if (add + 1 >= lv.size()) return;
  size_t def = add + 1 + (IsIdent(lv[add + 1], "COLUMN") ? 1 : 0);
  Level item(lv.begin() + static_cast<long>(def), lv.end());
  std::string declared = ColumnDefinition(item);
  if (declared.empty()) return;
  t.columnTypes.emplace_back(item[0].tok.upper, declared);
  lv.erase(lv.begin() + static_cast<long>(def), lv.end());
  lv.insert(lv.end(), item.begin(), item.end());
}

bool PostgresSequence(const Level& lv, std::string& sql) {
  auto word = [&](size_t k) { return k < lv.size() && IsIdent(lv[k]) ? lv[k].tok.upper : ""; };
  if (word(0) != "CREATE" || word(1) != "SEQUENCE") return false;
  size_t i = 2;
  std::string name = word(i);
  if (i + 2 < lv.size() && IsOp(lv[i + 1], ".") && IsIdent(lv[i + 2])) {
    name += "." + lv[i + 2].tok.upper;
    i += 2;
  }
  ++i;
  if (!IsValidIdentifier(name)) throw Exception("Sequence name expected");
  auto number = [&](size_t& k) {
    bool neg = k < lv.size() && IsOp(lv[k], "-");
    if (neg) ++k;
    if (k >= lv.size() || lv[k].tok.kind != TokenKind::Number)
      throw Exception("Number expected in CREATE SEQUENCE");
    std::string digits = lv[k++].tok.text;
    return (neg ? "-" : "") + digits;
  };
  std::string start, inc, min, max;
  bool cycle = false;
  while (i < lv.size()) {
    std::string w = word(i);
    if (w == "START" && word(i + 1) == "WITH") {
      i += 2;
      start = number(i);
    } else if (w == "INCREMENT" && word(i + 1) == "BY") {
      i += 2;
      inc = number(i);
    } else if (w == "MINVALUE") {
      ++i;
      min = number(i);
    } else if (w == "MAXVALUE") {
      ++i;
      max = number(i);
    } else if (w == "CACHE") {
      ++i;
      number(i);
    } else {
      cycle = cycle || w == "CYCLE";
      ++i;  // NOCACHE, NOCYCLE, ORDER, NOORDER ...
    }
  }
  // Oracle's default bounds reach past the server's 64-bit values.
  auto fits = [](const std::string& v) { return v.size() <= (v[0] == '-' ? 19u : 18u); };
  sql = "CREATE SEQUENCE " + name;
  if (!inc.empty()) sql += " INCREMENT BY " + inc;
  if (!min.empty() && fits(min)) sql += " MINVALUE " + min;
  if (!max.empty() && fits(max)) sql += " MAXVALUE " + max;
  if (!start.empty()) sql += " START WITH " + start;
  if (cycle) sql += " CYCLE";
  return true;
}

std::string PostgresLock(const Level& lv, const std::string& table) {
  // LOCK TABLE name IN <mode> MODE [NOWAIT | WAIT n]
  size_t in = FindIdent(lv, 2, {"IN"});
  size_t mode = FindIdent(lv, in, {"MODE"});
  std::string words;
  for (size_t k = in + 1; k < mode && k < lv.size(); ++k) {
    if (!IsIdent(lv[k])) throw Exception("LOCK TABLE: lock mode expected");
    words += (words.empty() ? "" : " ") + lv[k].tok.upper;
  }
  static const std::map<std::string, std::string> modes = {
      {"ROW SHARE", "ROW SHARE"},
      {"SHARE UPDATE", "ROW SHARE"},
      {"ROW EXCLUSIVE", "ROW EXCLUSIVE"},
      {"SHARE", "SHARE"},
      {"SHARE ROW EXCLUSIVE", "SHARE ROW EXCLUSIVE"},
      {"EXCLUSIVE", "EXCLUSIVE"},
  };
  auto m = modes.find(words);
  if (in == lv.size() || mode == lv.size() || m == modes.end())
    throw Exception("LOCK TABLE: lock mode expected (IN EXCLUSIVE MODE)");
  bool nowait = FindIdent(lv, mode, {"NOWAIT"}) < lv.size();
  return "LOCK TABLE " + table + " IN " + m->second + " MODE" + (nowait ? " NOWAIT" : "");
}

}  // namespace data::dialect
