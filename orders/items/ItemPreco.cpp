#include "orders/items/ItemPreco.h"

#include <utility>
#include <vector>

#include "frame/routines/Rotinas.h"
#include "frame/routines/U_ZELTA.h"
#include "platform/rtl/SysUtils.h"

namespace itempreco {

namespace {

using Valores = std::vector<std::pair<std::string, rtl::Variant>>;

rtl::Variant Um(data::TDatabase& db, const std::string& sql, const Valores& binds) {
  data::TQuery q(&db);
  q.SetSQLText(sql);
  for (const auto& [nome, valor] : binds) q.ParamByName(nome)->SetValue(valor);
  q.Open();
  return q.Eof() ? rtl::Variant() : q.Fields().Fields(0)->Value();
}

bool Existe(data::TDatabase& db, const std::string& sql, const Valores& binds) {
  const rtl::Variant v = Um(db, sql, binds);
  return !v.IsNull() && v.AsFloat() > 0;
}

std::string ComTabela(const char* rotulo, double precoTabela) {
  return std::string(rotulo) + rtl::FormatFloat("###,###,##0.0000", precoTabela);
}

}  // namespace

TPrecoItem EscolhePreco(const TPrecosTabela& p) {
  const double minimo = Arredonda(4, p.minimo), tabela = Arredonda(4, p.tabela),
               liberado = Arredonda(4, p.liberado), promocao = Arredonda(4, p.promocao),
               acordo = Arredonda(4, p.acordo);
  TPrecoItem r;
  r.precoTabela = minimo > 0 ? minimo : tabela;
  double preco = 0;
  if (liberado > 0) {
    r.rotulo = ComTabela("(*Preço Liberado*) - Valor Tabela: ", r.precoTabela);
    preco = liberado;
  } else if (promocao > 0) {
    r.rotulo = ComTabela("(*Preço Promocional*) - Valor Tabela: ", r.precoTabela);
    preco = promocao;
  }
  if (preco == 0) {
    r.rotulo.clear();
    preco = r.precoTabela;
  }
  if (acordo > 0 && liberado <= 0) {
    r.rotulo = ComTabela("(*Acordo Comercial sobre Preço Tabela*) - Valor Tabela: ", r.precoTabela);
    preco = acordo;
  }
  r.preco = preco;
  return r;
}

double TotalItem(double unitario, double quantidade, double desconto,
                 const std::string& tipoUnidade, const std::string& unidade, double pesoUnidade,
                 bool semArredondar) {
  double bruto = unitario * quantidade;
  if (tipoUnidade != "P" && unidade == "KG") bruto *= pesoUnidade;
  const double total = bruto - desconto / 100 * bruto;
  return semArredondar ? total : Arredonda(2, total);
}

int MediaUnidades(double quantidade, double pesoUnidade) {
  if (pesoUnidade <= 0 || quantidade <= 0) return 0;
  const int media = ArredondaMoeda(Arredonda(4, quantidade / pesoUnidade));
  return media < 1 ? 1 : media;
}

std::string RecusaComissao(int permiteVisualizar, const rtl::Variant& modoAlteracao, double nova,
                           double antiga) {
  if (permiteVisualizar != 1 || modoAlteracao.IsNull()) return "";
  const double modo = modoAlteracao.AsFloat();
  if (modo == 0 && nova < antiga)
    return "Usuário não possui permissão para reduzir o percentual de comissão!";
  if (modo == 1 && nova > antiga)
    return "Usuário não possui permissão para aumentar o percentual de comissão!";
  return "";
}

std::string RecusaTabelaItem(data::TDatabase& db, const TTabelaItem& t) {
  const bool condicaoDaTabela = Existe(
      db,
      "SELECT COUNT(*) FROM ZELTA_VEN.TABELA_PRECO T"
      " WHERE T.NUMERO_TABELA = :N"
      "   AND ((T.TIPO_PRECO = 'CA' AND EXISTS (SELECT 1 FROM ZELTA_VEN.TABELA_PRECO_CONDICAO C"
      "          WHERE C.SEQUENCIAL_TABELA_PRECO = T.SEQUENCIAL_TABELA_PRECO"
      "            AND C.SEQUENCIAL_CONDICAO_PAGAMENTO = :C))"
      "     OR (T.TIPO_PRECO = 'CO' AND EXISTS (SELECT 1 FROM ZELTA_VEN.ITEM_PRECO I"
      "          WHERE I.SEQUENCIAL_TABELA_PRECO = T.SEQUENCIAL_TABELA_PRECO"
      "            AND I.SEQUENCIAL_CONDICAO_PAGAMENTO = :C))"
      "     OR T.TIPO_PRECO = 'UN')",
      {{"N", t.numeroTabela}, {"C", t.condicao}});
  if (!condicaoDaTabela)
    return "Esta Condição de Pagamento informada no Pedido não está cadastrada para a tabela de "
           "preço informada neste Item !";
  const rtl::Variant situacao =
      Um(db,
         "SELECT O.SITUACAO FROM ZELTA_VEN.OCORRENCIA_TABELA_PRECO O"
         "  JOIN ZELTA_VEN.TABELA_PRECO T"
         "    ON T.SEQUENCIAL_TABELA_PRECO = O.SEQUENCIAL_TABELA_PRECO"
         " WHERE T.NUMERO_TABELA = :N ORDER BY O.DATA DESC, O.ID_OCORRENCIA_TABELA_PRECO DESC",
         {{"N", t.numeroTabela}});
  if (!situacao.IsNull() && situacao.AsString() == "B")
    return "Não é possível realizar esta operação com uma Tabela Bloqueada!";
  const std::string daEmpresa = t.porEmpresa ? " AND T.CODIGO_EMPRESA = :E" : "";
  auto com = [&](Valores v) {
    if (t.porEmpresa) v.emplace_back("E", t.empresa);
    return v;
  };
  const bool doCliente = Existe(db,
                                "SELECT COUNT(*) FROM ZELTA_FIN.CLIENTE_TABELA_PRECO CT"
                                "  JOIN ZELTA_VEN.TABELA_PRECO T"
                                "    ON T.SEQUENCIAL_TABELA_PRECO = CT.SEQUENCIAL_TABELA_PRECO"
                                " WHERE CT.CODIGO_CLIENTE = :CL AND T.NUMERO_TABELA = :N" +
                                    daEmpresa,
                                com({{"CL", t.cliente}, {"N", t.numeroTabela}}));
  const bool doRepresentante =
      !doCliente &&
      !Existe(db, "SELECT COUNT(*) FROM ZELTA_FIN.CLIENTE_TABELA_PRECO WHERE CODIGO_CLIENTE = :CL",
              {{"CL", t.cliente}}) &&
      Existe(db,
             "SELECT COUNT(*) FROM ZELTA_VEN.TABELA_PRECO_REPRESENTANTE TR"
             "  JOIN ZELTA_VEN.TABELA_PRECO T"
             "    ON T.SEQUENCIAL_TABELA_PRECO = TR.SEQUENCIAL_TABELA_PRECO"
             " WHERE TR.CODIGO_REPRESENTANTE = :R AND T.NUMERO_TABELA = :N" + daEmpresa,
             com({{"R", t.representante}, {"N", t.numeroTabela}}));
  if (!doCliente && !doRepresentante)
    return "Essa Tabela de Preço não pertence ao Cliente ou ao Representante!";
  return "";
}

bool PermiteAlterarPreco(data::TDatabase& db, const rtl::Variant& tabela) {
  data::TQuery q(&db);
  q.SetSQLText(
      "SELECT NVL(TT.PERMITIR_ALTERAR_PRECO, 1) FROM ZELTA_VEN.TABELA_PRECO T"
      "  LEFT JOIN ZELTA_VEN.TIPO_TABELA TT ON TT.ID_TIPO_TABELA = T.ID_TIPO_TABELA"
      " WHERE T.SEQUENCIAL_TABELA_PRECO = :T");
  q.ParamByName("T")->SetValue(tabela);
  q.Open();
  if (q.Eof()) return true;
  const rtl::Variant v = q.Fields().Fields(0)->Value();
  return v.IsNull() || v.AsFloat() == 1;
}

}  // namespace itempreco
