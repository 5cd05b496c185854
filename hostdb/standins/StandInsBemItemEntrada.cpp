// Stand-ins of the inbound item package's fixed-asset and CIAP routines:
//   ZELTA_MAT.PKG_ITEM_ENTRADA.GERA_ITEM_ENTRADA_BEM(item, quantidade)
//       the item gets one serial and plate row per unit: rows are added (without asset) or the
//       last ones dropped until there are `quantidade`
//   ZELTA_MAT.PKG_ITEM_ENTRADA.EXCLUIR_BEM(item)
//       the item's assets are removed and its serial rows let go of them
//   ZELTA_MAT.PKG_ITEM_ENTRADA.INCLUIR_BEM(nota, quantidade, item, descricao, complemento,
//       categoria, marca, modelo, valor, base_depreciacao, vida_util, taxa, acumulada,
//       objeto_custo, local, responsavel, id_bem, observacao, codigo_inicial, base_ciap,
//       credita_pis, aliquota_pis, credita_cofins, aliquota_cofins, agregado, parcelas_ciap,
//       original_ciap)
//       `quantidade` assets of the note's company with the codes from `codigo_inicial` on, each
//       tied to the next serial row of the item
//   ZELTA_MAT.PKG_ITEM_ENTRADA.BENS_ITEM_GRAVADO(item)
//       what the database does once an item with asset data is stored: an item without assets
//       gets them from its own fields, from its first code on (the next free one when it has
//       none, written back); a code another item's asset holds is refused
//   ZELTA_MAT.PKG_ITEM_ENTRADA_BEM_CIAP.GERAR_PARCELA_ITEM_ENTRADA(item, parcelas, credito,
//       valor_parcela)
//       the item's instalments made again: `parcelas` rows of `valor_parcela` each, numbered
//       from 1; the clerk adjusts them where the credit does not divide evenly
// None commits: they run inside the item's save.
#include <algorithm>
#include <string>

#include "hostdb/standins/Sql.h"
#include "hostdb/standins/StandIns.h"
#include "platform/data/DBTables.h"
#include "platform/data/StoredCode.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"

namespace hostdb {

namespace {

constexpr const char* kCodigoExiste = "O Código do Bem informado já existe! Por favor verifique";

double Numero(const rtl::Variant& v) {
  if (v.IsNull()) return 0;
  if (v.Type() == rtl::VarType::Text) {
    const std::string s = rtl::Trim(v.AsString());
    return s.empty() ? 0 : rtl::StrToFloat(s);
  }
  return v.AsFloat();
}
// A number the caller passes as text: empty is null.
rtl::Variant NumeroOuNulo(const rtl::Variant& v) {
  if (v.IsNull()) return v;
  if (v.Type() == rtl::VarType::Text) {
    const std::string s = rtl::Trim(v.AsString());
    return s.empty() ? rtl::Variant() : rtl::Variant(rtl::StrToFloat(s));
  }
  return v;
}
rtl::Variant TextoOuNulo(const rtl::Variant& v) {
  if (v.IsNull()) return v;
  const std::string s = v.AsString();
  return s.empty() ? rtl::Variant() : v;
}

// The asset fields, in the order the package takes them from the item.
struct DadosBem {
  rtl::Variant descricao, complemento, categoria, marca, modelo, valor, baseDepreciacao, vidaUtil,
      taxa, acumulada, objetoCusto, local, responsavel, observacao, baseCiap, creditaPis,
      aliquotaPis, creditaCofins, aliquotaCofins, agregado, parcelasCiap, originalCiap;
};

void SeriesDoItem(data::TDatabase& db, const rtl::Variant& item, int quantidade) {
  const auto existentes = Scalar(db,
                                 "SELECT COUNT(*) FROM ZELTA_MAT.ITEM_ENTRADA_BEM"
                                 " WHERE SEQUENCIAL_ITEM_ENTRADA = :I",
                                 {{"I", item}})
                              .AsInteger();
  for (auto n = existentes; n < quantidade; ++n)
    Exec(db,
         "INSERT INTO ZELTA_MAT.ITEM_ENTRADA_BEM (ID_ITEM_ENTRADA_BEM, SEQUENCIAL_ITEM_ENTRADA)"
         " VALUES (:ID, :I)",
         {{"ID", NextVal(db, "ZELTA_MAT.SQ_ITEM_ENTRADA_BEM")}, {"I", item}});
  for (auto n = existentes; n > quantidade; --n)
    Exec(db,
         "DELETE FROM ZELTA_MAT.ITEM_ENTRADA_BEM WHERE ID_ITEM_ENTRADA_BEM ="
         " (SELECT MAX(ID_ITEM_ENTRADA_BEM) FROM ZELTA_MAT.ITEM_ENTRADA_BEM"
         "   WHERE SEQUENCIAL_ITEM_ENTRADA = :I)",
         {{"I", item}});
}

// The codes [inicial, inicial + quantidade) are free of every other item's assets.
bool CodigosLivres(data::TDatabase& db, double inicial, int quantidade, const rtl::Variant& item) {
  return Scalar(db,
                "SELECT COUNT(*) FROM ZELTA_FIS.BEM WHERE CODIGO_BEM >= :A AND CODIGO_BEM < :B"
                " AND NVL(SEQUENCIAL_ITEM_ENTRADA, -1) <> :I",
                {{"A", inicial}, {"B", inicial + quantidade}, {"I", item}})
             .AsInteger() == 0;
}

void CriaBens(data::TDatabase& db, const rtl::Variant& nota, const rtl::Variant& item,
              int quantidade, double codigoInicial, const DadosBem& b) {
  const rtl::Variant empresa = Scalar(
      db, "SELECT CODIGO_EMPRESA FROM ZELTA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :N",
      {{"N", nota}});
  SeriesDoItem(db, item, quantidade);
  data::TQuery series(&db);
  series.SetSQLText(
      "SELECT ID_ITEM_ENTRADA_BEM, NUMERO_SERIE, NUMERO_PLACA_REGISTRO"
      "  FROM ZELTA_MAT.ITEM_ENTRADA_BEM WHERE SEQUENCIAL_ITEM_ENTRADA = :I"
      " ORDER BY ID_ITEM_ENTRADA_BEM");
  series.ParamByName("I")->SetValue(item);
  series.Open();
  for (int i = 0; i < quantidade && !series.Eof(); ++i, series.Next()) {
    const std::int64_t id = NextVal(db, "ZELTA_FIS.SQ_BEM");
    data::TQuery q(&db);
    q.SetSQLText(
        "INSERT INTO ZELTA_FIS.BEM (ID_BEM, CODIGO_BEM, CODIGO_EMPRESA, SEQUENCIAL_ITEM_ENTRADA,"
        " DESCRICAO, COMPLEMENTO, ID_CATEGORIA, ID_MARCA_BEM, ID_MODELO_BEM, NUMERO_SERIE,"
        " NUMERO_PLACA_REGISTRO, VALOR_AQUISICAO, VALOR_BASE_DEPRECIACAO, VIDA_UTIL,"
        " TAXA_DEPRECIACAO, VALOR_DEPRECIACAO_ACUMULADA, CODIGO_OBJETO_CUSTO, ID_LOCAL,"
        " RESPONSAVEL, OBSERVACAO_LOCAL, VALOR_BASE_CIAP, CREDITA_PIS, ALIQUOTA_PIS,"
        " CREDITA_COFINS, ALIQUOTA_COFINS, NUMERO_PARCELA_CIAP, VALOR_ORIGINAL_CIAP,"
        " ID_AGREGADO)"
        " VALUES (:ID, :CODIGO, :EMPRESA, :ITEM, :DESCRICAO, :COMPLEMENTO, :CATEGORIA, :MARCA,"
        " :MODELO, :SERIE, :PLACA, :VALOR, :BASE, :VIDA, :TAXA, :ACUMULADA, :OBJETO, :LOCAL,"
        " :RESPONSAVEL, :OBSERVACAO, :CIAP, :CPIS, :APIS, :CCOFINS, :ACOFINS, :PARCELAS,"
        " :ORIGINAL, :AGREGADO)");
    const std::pair<const char*, rtl::Variant> valores[] = {
        {"ID", rtl::Variant(static_cast<double>(id))},
        {"CODIGO", rtl::Variant(codigoInicial + i)},
        {"EMPRESA", empresa},
        {"ITEM", item},
        {"DESCRICAO", TextoOuNulo(b.descricao)},
        {"COMPLEMENTO", TextoOuNulo(b.complemento)},
        {"CATEGORIA", NumeroOuNulo(b.categoria)},
        {"MARCA", NumeroOuNulo(b.marca)},
        {"MODELO", NumeroOuNulo(b.modelo)},
        {"SERIE", series.FieldByName("NUMERO_SERIE")->Value()},
        {"PLACA", series.FieldByName("NUMERO_PLACA_REGISTRO")->Value()},
        {"VALOR", NumeroOuNulo(b.valor)},
        {"BASE", NumeroOuNulo(b.baseDepreciacao)},
        {"VIDA", NumeroOuNulo(b.vidaUtil)},
        {"TAXA", NumeroOuNulo(b.taxa)},
        {"ACUMULADA", NumeroOuNulo(b.acumulada)},
        {"OBJETO", NumeroOuNulo(b.objetoCusto)},
        {"LOCAL", NumeroOuNulo(b.local)},
        {"RESPONSAVEL", TextoOuNulo(b.responsavel)},
        {"OBSERVACAO", TextoOuNulo(b.observacao)},
        {"CIAP", NumeroOuNulo(b.baseCiap)},
        {"CPIS", NumeroOuNulo(b.creditaPis)},
        {"APIS", NumeroOuNulo(b.aliquotaPis)},
        {"CCOFINS", NumeroOuNulo(b.creditaCofins)},
        {"ACOFINS", NumeroOuNulo(b.aliquotaCofins)},
        {"PARCELAS", NumeroOuNulo(b.parcelasCiap)},
        {"ORIGINAL", NumeroOuNulo(b.originalCiap)},
        {"AGREGADO", NumeroOuNulo(b.agregado)},
    };
    for (const auto& [nome, valor] : valores) q.ParamByName(nome)->SetValue(valor);
    q.ExecSQL();
    Exec(db, "UPDATE ZELTA_MAT.ITEM_ENTRADA_BEM SET ID_BEM = :B WHERE ID_ITEM_ENTRADA_BEM = :S",
         {{"B", static_cast<double>(id)},
          {"S", series.FieldByName("ID_ITEM_ENTRADA_BEM")->Value()}});
  }
}

double ProximoCodigo(data::TDatabase& db) {
  return Numero(
      Scalar(db, "SELECT DECODE(COUNT(CODIGO_BEM), 0, 1, MAX(CODIGO_BEM) + 1) FROM ZELTA_FIS.BEM"));
}

void BensItemGravado(data::TDatabase& db, const rtl::Variant& item) {
  if (Scalar(db, "SELECT COUNT(*) FROM ZELTA_FIS.BEM WHERE SEQUENCIAL_ITEM_ENTRADA = :I",
             {{"I", item}})
          .AsInteger() > 0)
    return;
  data::TQuery i(&db);
  i.SetSQLText("SELECT * FROM ZELTA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_ITEM_ENTRADA = :I");
  i.ParamByName("I")->SetValue(item);
  i.Open();
  if (i.IsEmpty()) return;
  auto v = [&i](const char* c) { return i.FieldByName(c)->Value(); };
  if (TextoOuNulo(v("DESCRICAO_BEM")).IsNull() && v("ID_CATEGORIA_BEM").IsNull() &&
      TextoOuNulo(v("CODIGO_MARCA_BEM")).IsNull() && TextoOuNulo(v("CODIGO_MODELO_BEM")).IsNull())
    return;
  // The codes are taken under the table's lock, held until the item's save ends.
  Exec(db, "LOCK TABLE ZELTA_FIS.BEM IN EXCLUSIVE MODE");
  const int quantidade = std::max(1, static_cast<int>(Numero(v("QUANTIDADE_UND"))));
  double codigo = Numero(v("CODIGO_BEM_INICIAL"));
  if (codigo == 0) {
    codigo = ProximoCodigo(db);
    Exec(db,
         "UPDATE ZELTA_MAT.ITEM_ENTRADA SET CODIGO_BEM_INICIAL = :C"
         " WHERE SEQUENCIAL_ITEM_ENTRADA = :I",
         {{"C", codigo}, {"I", item}});
  } else if (!CodigosLivres(db, codigo, quantidade, item)) {
    throw rtl::Exception(kCodigoExiste);
  }
  const DadosBem b{v("DESCRICAO_BEM"),
                   v("COMPLEMENTO_BEM"),
                   v("ID_CATEGORIA_BEM"),
                   v("ID_MARCA_BEM"),
                   v("ID_MODELO_BEM"),
                   v("VALOR_UNITARIO_ITEM"),
                   v("VALOR_BASE_DEPRECIACAO_BEM"),
                   v("VIDA_UTIL_BEM"),
                   v("TAXA_DEPRECIACAO_BEM"),
                   v("VALOR_DEPRECIACAO_ACUMULADA"),
                   v("CODIGO_OBJETO_CUSTO_BEM"),
                   v("ID_LOCAL_BEM"),
                   v("RESPONSAVEL_BEM"),
                   v("OBSERVACAO_LOCAL_BEM"),
                   v("VALOR_BASE_CIAP_BEM"),
                   v("CREDITA_PIS"),
                   v("ALIQUOTA_PIS"),
                   v("CREDITA_COFINS"),
                   v("ALIQUOTA_COFINS"),
                   v("ID_AGREGADO"),
                   v("NUMERO_PARCELA_CIAP_BEM"),
                   v("VALOR_ORIGINAL_CIAP_BEM")};
  CriaBens(db, v("SEQUENCIAL_NOTA_ENTRADA"), item, quantidade, codigo, b);
}

}  // namespace

void RegisterInboundItemAssetStandIns(data::TDatabase& db) {
  data::StoredCodeRegistry& r = db.StoredCode();
  r.Register("ZELTA_MAT.PKG_ITEM_ENTRADA.GERA_ITEM_ENTRADA_BEM", [](data::StoredCall& c) {
    SeriesDoItem(c.Database(), c.Arg(0), static_cast<int>(Numero(c.Arg(1))));
    return rtl::Variant();
  });
  r.Register("ZELTA_MAT.PKG_ITEM_ENTRADA.EXCLUIR_BEM", [](data::StoredCall& c) {
    data::TDatabase& db = c.Database();
    Exec(db, "DELETE FROM ZELTA_FIS.BEM WHERE SEQUENCIAL_ITEM_ENTRADA = :I", {{"I", c.Arg(0)}});
    Exec(db,
         "UPDATE ZELTA_MAT.ITEM_ENTRADA_BEM SET ID_BEM = NULL WHERE SEQUENCIAL_ITEM_ENTRADA = :I",
         {{"I", c.Arg(0)}});
    return rtl::Variant();
  });
  r.Register("ZELTA_MAT.PKG_ITEM_ENTRADA.INCLUIR_BEM", [](data::StoredCall& c) {
    if (c.Count() != 27) throw rtl::Exception("INCLUIR_BEM: 27 argumentos esperados");
    const DadosBem b{c.Arg(3),  c.Arg(4),  c.Arg(5),  c.Arg(6),  c.Arg(7),  c.Arg(8),
                     c.Arg(9),  c.Arg(10), c.Arg(11), c.Arg(12), c.Arg(13), c.Arg(14),
                     c.Arg(15), c.Arg(17), c.Arg(19), c.Arg(20), c.Arg(21), c.Arg(22),
                     c.Arg(23), c.Arg(24), c.Arg(25), c.Arg(26)};
    CriaBens(c.Database(), c.Arg(0), c.Arg(2), std::max(1, static_cast<int>(Numero(c.Arg(1)))),
             Numero(c.Arg(18)), b);
    return rtl::Variant();
  });
  r.Register("ZELTA_MAT.PKG_ITEM_ENTRADA.BENS_ITEM_GRAVADO", [](data::StoredCall& c) {
    BensItemGravado(c.Database(), c.Arg(0));
    return rtl::Variant();
  });
  r.Register(
      "ZELTA_MAT.PKG_ITEM_ENTRADA_BEM_CIAP.GERAR_PARCELA_ITEM_ENTRADA", [](data::StoredCall& c) {
        data::TDatabase& db = c.Database();
        const rtl::Variant item = c.Arg(0);
        Exec(db, "DELETE FROM ZELTA_MAT.ITEM_ENTRADA_BEM_CIAP WHERE SEQUENCIAL_ITEM_ENTRADA = :I",
             {{"I", item}});
        const int parcelas = static_cast<int>(Numero(c.Arg(1)));
        for (int n = 1; n <= parcelas; ++n)
          Exec(db,
               "INSERT INTO ZELTA_MAT.ITEM_ENTRADA_BEM_CIAP (ID_ITEM_ENTRADA_BEM_CIAP,"
               " SEQUENCIAL_ITEM_ENTRADA, NUMERO_PARCELA, PARCELA, VALOR)"
               " VALUES (:ID, :I, :N, :N, :V)",
               {{"ID", NextVal(db, "ZELTA_MAT.SQ_ITEM_ENTRADA_BEM_CIAP")},
                {"I", item},
                {"N", n},
                {"V", Numero(c.Arg(3))}});
        return rtl::Variant();
      });
}

}  // namespace hostdb
