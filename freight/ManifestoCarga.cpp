#include "freight/ManifestoCarga.h"

#include <algorithm>

#include "frame/routines/Rotinas.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"

namespace {

constexpr print::TFonte kComp12 = print::comp12;
constexpr print::TFonte kComp17 = print::comp17;

// Rows of a page: lines 9 to 41.
constexpr int kPrimeiraLinha = 9;
constexpr int kUltimaLinha = 41;
constexpr int kLinhaRodape = 45;

rtl::Variant Um(data::TDatabase& db, const std::string& sql,
                std::initializer_list<std::pair<const char*, rtl::Variant>> v = {}) {
  data::TQuery q(&db);
  q.SetSQLText(sql);
  for (const auto& [n, x] : v) q.ParamByName(n)->SetValue(x);
  q.Open();
  return q.IsEmpty() ? rtl::Variant() : q.Fields()[0]->Value();
}

std::int64_t Executa(data::TDatabase& db, const std::string& sql,
                     std::initializer_list<std::pair<const char*, rtl::Variant>> v = {}) {
  data::TQuery q(&db);
  q.SetSQLText(sql);
  for (const auto& [n, x] : v) q.ParamByName(n)->SetValue(x);
  q.ExecSQL();
  return q.RowsAffected();
}

std::string Texto(data::TDataSet& q, const char* campo) {
  const data::TField* f = q.FieldByName(campo);
  return f->IsNull() ? std::string() : f->AsString();
}

// The first `n` characters (not bytes): a name never runs into the next box.
std::string Corta(const std::string& t, std::size_t n) {
  std::string r;
  std::size_t contados = 0;
  for (char ch : t) {
    if ((static_cast<unsigned char>(ch) & 0xC0) != 0x80 && contados++ == n) break;
    r += ch;
  }
  return r;
}

struct TData {
  std::string dia, mes, ano;
};
TData Extenso(rtl::TDateTime hoje) {
  int a = 0, m = 0, d = 0;
  rtl::DecodeDate(hoje, a, m, d);
  return {rtl::FormatFloat("00", d), rtl::AnsiUpperCase(NomeMes(m)), std::to_string(a)};
}

void Cabecalho(print::TRDprint& rd, data::TDataSet& q, const TData& data) {
  rd.ImpF(1, 1, " ", kComp12);
  rd.ImpF(3, 60, "PLACA:", kComp17);
  rd.ImpF(3, 68, Texto(q, "PLACA"), kComp17);
  rd.ImpF(4, 123, Corta(Texto(q, "CIDADE_EMPRESA"), 27), kComp17);
  rd.ImpF(4, 151, rtl::FormatFloat("000000", q.FieldByName("NUMERO_MANIFESTO")->AsFloat()),
          kComp12);
  rd.ImpF(5, 122, data.dia, kComp17);
  rd.ImpF(5, 125, "DE", kComp17);
  rd.ImpF(5, 128, Corta(data.mes, 12), kComp17);
  rd.ImpF(5, 141, "DE", kComp17);
  rd.ImpF(5, 144, data.ano, kComp17);
}

void Rodape(print::TRDprint& rd, const std::string& observacao, const std::string& cidade,
            const TData& data) {
  rd.ImpF(kLinhaRodape, 2, Corta(observacao, 110), kComp17);
  rd.ImpF(kLinhaRodape, 114, Corta(cidade, 16), kComp17);
  rd.ImpF(kLinhaRodape, 131, " / ", kComp17);
  rd.ImpF(kLinhaRodape, 134, data.dia, kComp17);
  rd.ImpF(kLinhaRodape, 137, "DE", kComp17);
  rd.ImpF(kLinhaRodape, 140, Corta(data.mes, 9), kComp17);
  rd.ImpF(kLinhaRodape, 150, "DE", kComp17);
  rd.ImpF(kLinhaRodape, 153, data.ano, kComp17);
}

}  // namespace

const char* const kSqlRelatorioManifesto =
    "SELECT F.NUMERO_CTRC, 'U' SERIE_CONHECIMENTO, N.NOTA_SAIDA, N.SERIE SERIE_NOTA,\n"
    "       N.VALOR_TOTAL, F.PLACA, M.NUMERO_MANIFESTO, M.ID_MANIFESTO_CARGA,\n"
    "       C.RAZAO_SOCIAL CLIENTE, E.RAZAO_SOCIAL EMPRESA, M.OBSERVACAO,\n"
    "       E.CIDADE CIDADE_EMPRESA\n"
    "  FROM ZELTA_PEC.MANIFESTO_CARGA M\n"
    "  JOIN ZELTA_PEC.FRETE_CTRC F ON F.ID_FRETE_CTRC = M.ID_FRETE_CTRC\n"
    "  JOIN ZELTA_PEC.ITEM_MANIFESTO_CARGA I ON I.ID_MANIFESTO_CARGA = M.ID_MANIFESTO_CARGA\n"
    "  JOIN ZELTA_MAT.NOTA_SAIDA N ON N.SEQUENCIAL_NOTA_SAIDA = I.SEQUENCIAL_NOTA_SAIDA\n"
    "  JOIN ZELTA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = N.CODIGO_EMPRESA\n"
    "  LEFT JOIN ZELTA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = N.CODIGO_CLIENTE\n"
    " WHERE M.ID_FRETE_CTRC = :ID_FRETE_CTRC AND NVL(M.SITUACAO, 'G') <> 'C'\n"
    " ORDER BY N.NOTA_SAIDA, I.ID_ITEM_MANIFESTO_CARGA";

void FormataRelatorioManifesto(print::TRDprint& rd) {
  rd.TamanhoQteLinhas = 51;
  rd.TamanhoQteColunas = 170;
  rd.TamanhoQteLPP = print::Seis;
  rd.FonteTamanhoPadrao = print::S20cpp;
}

int ComporRelatorioManifesto(print::TRDprint& rd, data::TDatabase& db, const rtl::Variant& idFrete,
                             const std::string& cidade, rtl::TDateTime hoje) {
  data::TQuery q(&db);
  q.SetSQLText(kSqlRelatorioManifesto);
  q.ParamByName("ID_FRETE_CTRC")->SetValue(idFrete);
  q.Open();
  if (q.IsEmpty()) return 0;
  const TData data = Extenso(hoje);
  int linhas = 0;
  int linha = kPrimeiraLinha;
  bool cabecalho = true;
  std::string observacao;
  for (; !q.Eof(); q.Next()) {
    if (cabecalho) {
      Cabecalho(rd, q, data);
      cabecalho = false;
    }
    rd.ImpF(linha, 2, Texto(q, "NUMERO_CTRC"), kComp17);
    rd.ImpF(linha, 17, Texto(q, "SERIE_CONHECIMENTO"), kComp17);
    rd.ImpF(linha, 25, Texto(q, "NOTA_SAIDA"), kComp17);
    rd.ImpF(linha, 39, Corta(Texto(q, "SERIE_NOTA"), 8), kComp17);
    rd.ImpD(linha, 58, rtl::FormatFloat("0.00", q.FieldByName("VALOR_TOTAL")->AsFloat()), kComp17);
    rd.ImpF(linha, 65, Corta(Texto(q, "EMPRESA"), 49), kComp17);
    rd.ImpF(linha, 115, Corta(Texto(q, "CLIENTE"), 56), kComp17);
    observacao = Texto(q, "OBSERVACAO");
    ++linhas;
    if (++linha > kUltimaLinha) {
      Rodape(rd, observacao, cidade, data);
      rd.Novapagina();
      linha = kPrimeiraLinha;
      cabecalho = true;
    }
  }
  Rodape(rd, observacao, cidade, data);
  return linhas;
}

std::int64_t MarcaManifestosImpressos(data::TDatabase& db, const rtl::Variant& idFrete) {
  return Executa(db,
                 "UPDATE ZELTA_PEC.MANIFESTO_CARGA SET SITUACAO = 'I'"
                 " WHERE ID_FRETE_CTRC = :F AND NVL(SITUACAO, 'G') <> 'C'",
                 {{"F", idFrete}});
}

std::int64_t ProximoNumeroManifesto(data::TDatabase& db) {
  const rtl::Variant v =
      Um(db, "SELECT NVL(MAX(NUMERO_MANIFESTO), 0) + 1 FROM ZELTA_PEC.MANIFESTO_CARGA");
  return v.IsNull() ? 1 : v.AsInteger();
}

std::int64_t TomaNumeroManifesto(data::TDatabase& db) {
  // The series row exists once; a clerk who finds it missing creates it, a second one who
  // creates it at the same moment only finds it there.
  if (Um(db, "SELECT ID_SERIE FROM ZELTA_PEC.MANIFESTO_CARGA_SERIE WHERE ID_SERIE = 1").IsNull()) {
    try {
      Executa(db, "INSERT INTO ZELTA_PEC.MANIFESTO_CARGA_SERIE (ID_SERIE) VALUES (1)");
    } catch (const rtl::Exception&) {
    }
  }
  Um(db, "SELECT ID_SERIE FROM ZELTA_PEC.MANIFESTO_CARGA_SERIE WHERE ID_SERIE = 1 FOR UPDATE");
  return ProximoNumeroManifesto(db);
}

std::vector<std::string> NumerosNotas(const std::string& lista) {
  std::vector<std::string> r;
  std::string atual;
  auto fecha = [&] {
    const std::string t = rtl::Trim(atual);
    if (!t.empty() && std::find(r.begin(), r.end(), t) == r.end()) r.push_back(t);
    atual.clear();
  };
  for (char c : lista) {
    if (c == ',') {
      fecha();
    } else {
      atual += c;
    }
  }
  fecha();
  return r;
}

TNotasManifesto AdicionaNotasManifesto(data::TDatabase& db, const rtl::Variant& idManifesto,
                                       const std::string& notas) {
  TNotasManifesto r;
  for (const std::string& numero : NumerosNotas(notas)) {
    const std::int64_t n = rtl::StrToIntDef(numero, -1);
    if (n < 0) {
      r.ausentes.push_back(numero);
      continue;
    }
    data::TQuery q(&db);
    q.SetSQLText(
        "SELECT SEQUENCIAL_NOTA_SAIDA, VALOR_TOTAL FROM ZELTA_MAT.NOTA_SAIDA"
        " WHERE NOTA_SAIDA = :N AND NVL(SITUACAO, ' ') <> 'C'");
    q.ParamByName("N")->SetValue(rtl::Variant(static_cast<long long>(n)));
    q.Open();
    if (q.IsEmpty()) {
      r.ausentes.push_back(numero);
      continue;
    }
    const rtl::Variant seq = q.FieldByName("SEQUENCIAL_NOTA_SAIDA")->Value();
    const rtl::Variant valor = q.FieldByName("VALOR_TOTAL")->Value();
    q.Next();
    if (!q.Eof()) {
      r.ambiguas.push_back(numero);
      continue;
    }
    // The invoice is added only where the manifest does not hold it yet.
    const std::int64_t inseridas =
        Executa(db,
                "INSERT INTO ZELTA_PEC.ITEM_MANIFESTO_CARGA (ID_ITEM_MANIFESTO_CARGA,"
                " SEQUENCIAL_NOTA_SAIDA, VALOR_NOTA, ID_MANIFESTO_CARGA)"
                " SELECT ZELTA_PEC.SQ_ITEM_MANIFESTO_CARGA.NEXTVAL, :S, :V, :M FROM DUAL"
                " WHERE NOT EXISTS (SELECT 1 FROM ZELTA_PEC.ITEM_MANIFESTO_CARGA"
                "                    WHERE ID_MANIFESTO_CARGA = :M AND SEQUENCIAL_NOTA_SAIDA = :S)",
                {{"S", seq}, {"V", valor}, {"M", idManifesto}});
    if (inseridas == 0)
      r.repetidas.push_back(numero);
    else
      ++r.adicionadas;
  }
  return r;
}
