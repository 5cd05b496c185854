#include "hostdb/standins/EmissaoNotas.h"

#include <algorithm>
#include <map>
#include <utility>

#include "hostdb/standins/NumeracaoNotaSaida.h"
#include "hostdb/standins/Sql.h"
#include "hostdb/standins/StandInsNFe.h"
#include "platform/data/StoredCode.h"
#include "platform/rtl/Rounding.h"

namespace hostdb {

namespace {

// Quantities are stored with three decimals; what is left below that is nothing.
constexpr double kResto = 0.0005;

std::string Texto(const rtl::Variant& v) {
  return v.IsNull() ? std::string() : v.AsString();
}

double Kilos(double v) {
  return rtl::RoundDecimal(v, 3);
}

// The days of each instalment of a payment-terms code such as "28" or "30/60/90"; none when the
// code is not made of days.
std::vector<int> DiasParcelas(const std::string& codigo) {
  std::vector<int> dias;
  std::string parte;
  for (size_t i = 0; i <= codigo.size(); ++i) {
    if (i == codigo.size() || codigo[i] == '/') {
      if (parte.empty() || parte.size() > 4) return {};
      dias.push_back(std::stoi(parte));
      parte.clear();
    } else if (codigo[i] >= '0' && codigo[i] <= '9') {
      parte += codigo[i];
    } else {
      return {};
    }
  }
  return dias;
}

// `pecas` of an item's pieces out of what it still holds in `resto`: the kilos and weights in
// proportion to the item as billed, or all that is left when they take the rest.
ItemNota Tira(const ItemNota& original, ItemNota& resto, double pecas) {
  ItemNota parte = original;
  parte.pecas = pecas;
  if (resto.pecas - pecas < kResto) {
    parte.pecas = resto.pecas;
    parte.quantidade = resto.quantidade;
    parte.liquido = resto.liquido;
    parte.bruto = resto.bruto;
  } else {
    const double fracao = pecas / original.pecas;
    parte.quantidade = original.porPeso ? Kilos(original.quantidade * fracao) : pecas;
    parte.liquido = Kilos(original.liquido * fracao);
    parte.bruto = Kilos(original.bruto * fracao);
  }
  resto.pecas -= parte.pecas;
  resto.quantidade = Kilos(resto.quantidade - parte.quantidade);
  resto.liquido = Kilos(resto.liquido - parte.liquido);
  resto.bruto = Kilos(resto.bruto - parte.bruto);
  return parte;
}

struct Componente {
  rtl::Variant produto;
  double quantidade;  // per kit
};

// The share of a kit's price one unit of its component carries: by the components' net weight,
// by their count when one of them has no weight (the distribution window proposes the same).
double ParteDoKit(data::TDatabase& db, const rtl::Variant& kit, const rtl::Variant& componente) {
  data::TQuery q(&db);
  q.SetSQLText(
      "SELECT C.SEQUENCIAL_PRODUTO_FILHO, C.QUANTIDADE, NVL(P.PESO_LIQUIDO, 0) PESO"
      "  FROM ZELTA_VEN.COMPOSICAO C"
      "  JOIN ZELTA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = C.SEQUENCIAL_PRODUTO_FILHO"
      " WHERE C.SEQUENCIAL_PRODUTO = :K AND NVL(C.QUANTIDADE, 0) > 0");
  q.ParamByName("K")->SetValue(kit);
  q.Open();
  double unidades = 0, peso = 0, pesoComponente = 0;
  bool semPeso = false;
  for (; !q.Eof(); q.Next()) {
    const double quantidade = q.Fields()[1]->AsFloat(), p = q.Fields()[2]->AsFloat();
    unidades += quantidade;
    peso += quantidade * p;
    if (p <= 0) semPeso = true;
    if (q.Fields()[0]->AsInteger() == componente.AsInteger()) pesoComponente = p;
  }
  if (unidades <= 0) return 0;
  return semPeso ? 1.0 / unidades : pesoComponente / peso;
}

std::vector<Componente> Componentes(data::TDatabase& db, const rtl::Variant& kit) {
  data::TQuery q(&db);
  q.SetSQLText(
      "SELECT C.SEQUENCIAL_PRODUTO_FILHO, NVL(C.QUANTIDADE, 0) FROM ZELTA_VEN.COMPOSICAO C"
      " WHERE C.SEQUENCIAL_PRODUTO = :K ORDER BY C.SEQUENCIAL_PRODUTO_FILHO");
  q.ParamByName("K")->SetValue(kit);
  q.Open();
  std::vector<Componente> c;
  for (; !q.Eof(); q.Next())
    if (q.Fields()[1]->AsFloat() > 0)
      c.push_back({q.Fields()[0]->Value(), q.Fields()[1]->AsFloat()});
  return c;
}

}  // namespace

double ItemNota::Valor() const {
  return rtl::RoundDecimal(quantidade * preco, 2);
}

std::vector<ItemNota> ItensAFaturar(data::TDatabase& db, const rtl::Variant& pedido) {
  data::TQuery q(&db);
  q.SetSQLText(
      "SELECT I.SEQUENCIAL_ITEM_PEDIDO, I.SEQUENCIAL_PRODUTO, I.TIPO_UNIDADE_MEDIDA,"
      "       I.QUANTIDADE_FATURAR, NVL(I.QUANTIDADE_PESO, 0) PESO,"
      "       NVL(I.QUANTIDADE_PESO_BRUTO, 0) BRUTO, NVL(I.VALOR_UNITARIO, 0) PRECO,"
      "       NVL(PR.CODIGO_UNIDADE_PESO, PR.CODIGO_UNIDADE_MEDIDA) UNIDADE_PESO,"
      "       PR.CODIGO_UNIDADE_MEDIDA, NVL(PR.PESO_LIQUIDO, 0) PESO_LIQUIDO,"
      "       NVL(PR.PESO_BRUTO, 0) PESO_BRUTO"
      "  FROM ZELTA_VEN.ITEM_PEDIDO I"
      "  JOIN ZELTA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO"
      " WHERE I.SEQUENCIAL_PEDIDO = :P AND I.QUANTIDADE_FATURAR > 0"
      " ORDER BY I.SEQUENCIAL_ITEM_PEDIDO");
  q.ParamByName("P")->SetValue(pedido);
  q.Open();
  std::vector<ItemNota> itens;
  for (; !q.Eof(); q.Next()) {
    ItemNota i;
    i.itemPedido = q.FieldByName("SEQUENCIAL_ITEM_PEDIDO")->Value();
    i.produto = q.FieldByName("SEQUENCIAL_PRODUTO")->Value();
    i.pecas = q.FieldByName("QUANTIDADE_FATURAR")->AsFloat();
    i.preco = q.FieldByName("PRECO")->AsFloat();
    const std::string tipo = Texto(q.FieldByName("TIPO_UNIDADE_MEDIDA")->Value());
    const bool produtoKg = Texto(q.FieldByName("UNIDADE_PESO")->Value()) == "KG";
    const double peso = q.FieldByName("PESO")->AsFloat();
    const double liquidoProduto = q.FieldByName("PESO_LIQUIDO")->AsFloat();
    const double brutoProduto = q.FieldByName("PESO_BRUTO")->AsFloat();
    i.porPeso = !(tipo == "U" && !produtoKg);
    if (i.porPeso) {
      i.quantidade = Kilos(peso > 0 ? peso : tipo == "U" ? i.pecas * liquidoProduto : i.pecas);
      i.liquido = i.quantidade;
      i.unidade = "KG";
    } else {
      i.quantidade = i.pecas;
      i.liquido = Kilos(peso > 0 ? peso : i.pecas * liquidoProduto);
      i.unidade = Texto(q.FieldByName("CODIGO_UNIDADE_MEDIDA")->Value());
    }
    const double bruto = q.FieldByName("BRUTO")->AsFloat();
    i.bruto =
        Kilos(bruto > 0                                ? bruto
              : liquidoProduto > 0 && brutoProduto > 0 ? i.liquido * brutoProduto / liquidoProduto
                                                       : i.liquido);
    itens.push_back(i);
  }
  return itens;
}

bool DistribuicaoAutomatica(data::TDatabase& db, const rtl::Variant& romaneio) {
  return Scalar(db,
                "SELECT COUNT(*) FROM ZELTA_VEN.ROMANEIO R"
                "  JOIN ZELTA_VEN.PARAMETROS PA ON PA.CODIGO_EMPRESA = R.CODIGO_EMPRESA"
                "  JOIN ZELTA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = R.CODIGO_EMPRESA"
                " WHERE R.SEQUENCIAL_ROMANEIO = :R AND R.SEQUENCIAL_ROMANEIO_MESTRE IS NULL"
                "   AND PA.DISTRIBUICAO_ZAVARUDI = 'A' AND E.RAMO_ATIVIDADE IN ('FRIG', 'SOAP')"
                "   AND (R.DISTRIBUIR = 'C' OR EXISTS (SELECT 1 FROM ZELTA_VEN.PEDIDO P"
                "          JOIN ZELTA_VEN.ROMANEIO RO"
                "            ON RO.SEQUENCIAL_ROMANEIO = P.SEQUENCIAL_ROMANEIO"
                "          JOIN ZELTA_FIN.CLIENTE CL ON CL.CODIGO_CLIENTE = P.CODIGO_CLIENTE"
                "          JOIN ZELTA_FIN.REPRESENTANTE REP"
                "            ON REP.CODIGO_REPRESENTANTE = P.CODIGO_REPRESENTANTE"
                "          JOIN ZELTA_VEN.TIPO_COMISSAO TC"
                "            ON TC.ID_TIPO_COMISSAO = REP.ID_TIPO_COMISSAO"
                "         WHERE NVL(RO.SEQUENCIAL_ROMANEIO_MESTRE, RO.SEQUENCIAL_ROMANEIO)"
                "               = R.SEQUENCIAL_ROMANEIO"
                "           AND TC.COMPOSICAO = 'R' AND REP.ID_ENTIDADE = CL.ID_ENTIDADE))",
                {{"R", romaneio}})
             .AsInteger() > 0;
}

Reparticao RepartePedido(data::TDatabase& db, const rtl::Variant& pedido) {
  const std::vector<ItemNota> itens = ItensAFaturar(db, pedido);
  std::vector<ItemNota> resto = itens;
  // Units of each kit line's component given out so far, by (line, component).
  std::map<std::pair<size_t, std::int64_t>, double> usados;
  Reparticao r;
  data::TQuery d(&db);
  d.SetSQLText(
      "SELECT D.ID_DISTRIBUICAO_ZAVARUDI, D.CODIGO_CLIENTE, D.SEQUENCIAL_CONDICAO_PAGAMENTO,"
      "       D.ID_ESPECIE_COBRANCA"
      "  FROM ZELTA_VEN.DISTRIBUICAO_ZAVARUDI D WHERE D.SEQUENCIAL_PEDIDO = :P"
      "   AND EXISTS (SELECT 1 FROM ZELTA_VEN.DISTRIBUICAO_ZAVARUDI_ITEM I"
      "                WHERE I.ID_DISTRIBUICAO_ZAVARUDI = D.ID_DISTRIBUICAO_ZAVARUDI)"
      " ORDER BY D.ID_DISTRIBUICAO_ZAVARUDI");
  d.ParamByName("P")->SetValue(pedido);
  d.Open();
  data::TQuery linhas(&db);
  linhas.SetSQLText(
      "SELECT I.SEQUENCIAL_PRODUTO, NVL(I.QUANTIDADE, 0) QUANTIDADE, I.VALOR_UNITARIO,"
      "       PR.CODIGO_PRODUTO, PR.CODIGO_UNIDADE_MEDIDA"
      "  FROM ZELTA_VEN.DISTRIBUICAO_ZAVARUDI_ITEM I"
      "  JOIN ZELTA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO"
      " WHERE I.ID_DISTRIBUICAO_ZAVARUDI = :D ORDER BY I.ID_DISTRIBUICAO_ZAVARUDI_ITEM");
  for (; !d.Eof(); d.Next()) {
    NotaDistribuicao nota{d.Fields()[0]->Value(),
                          d.Fields()[1]->Value(),
                          d.Fields()[2]->Value(),
                          d.Fields()[3]->Value(),
                          {}};
    linhas.Close();
    linhas.ParamByName("D")->SetValue(nota.distribuicao);
    linhas.Open();
    for (; !linhas.Eof(); linhas.Next()) {
      const rtl::Variant produto = linhas.FieldByName("SEQUENCIAL_PRODUTO")->Value();
      double falta = linhas.FieldByName("QUANTIDADE")->AsFloat();
      const rtl::Variant preco = linhas.FieldByName("VALOR_UNITARIO")->Value();
      auto parte = [&](ItemNota p) {
        if (!preco.IsNull() && preco.AsFloat() > 0) p.preco = preco.AsFloat();
        nota.itens.push_back(p);
      };
      // The order's own lines of the product first, then the kits that hold it.
      for (size_t i = 0; i < itens.size() && falta >= kResto; ++i) {
        if (itens[i].produto.AsInteger() != produto.AsInteger() || resto[i].pecas < kResto)
          continue;
        const double pecas = std::min(falta, resto[i].pecas);
        parte(Tira(itens[i], resto[i], pecas));
        falta -= pecas;
      }
      for (size_t i = 0; i < itens.size() && falta >= kResto; ++i) {
        const std::vector<Componente> componentes = Componentes(db, itens[i].produto);
        for (const Componente& c : componentes) {
          if (c.produto.AsInteger() != produto.AsInteger() || falta < kResto) continue;
          // Each component of the kit line is given out on its own: taking one does not
          // take the kit's other components with it.
          double& usado = usados[{i, c.produto.AsInteger()}];
          const double livre = itens[i].pecas * c.quantidade - usado;
          if (livre < kResto) continue;
          const double unidades = std::min(falta, livre);
          usado += unidades;
          const double parteKit = ParteDoKit(db, itens[i].produto, produto);
          ItemNota p = itens[i];
          // The client gets the component itself, counted in its own units, at its share of
          // the kit's price and weight (whatever the distribution's line says: the kits are
          // billed for what they were sold).
          p.produto = produto;
          p.pecas = p.quantidade = unidades;
          p.porPeso = false;
          p.unidade = Texto(linhas.FieldByName("CODIGO_UNIDADE_MEDIDA")->Value());
          p.preco = itens[i].preco * parteKit;
          const double porKit = itens[i].pecas > 0 ? unidades * parteKit / itens[i].pecas : 0;
          p.liquido = Kilos(itens[i].liquido * porKit);
          p.bruto = Kilos(itens[i].bruto * porKit);
          nota.itens.push_back(p);
          falta -= unidades;
          // What is left of the kit line for the agent: the kits none of whose components
          // was given out yet.
          double kits = 0;
          for (const Componente& k : componentes)
            kits = std::max(kits, usados[{i, k.produto.AsInteger()}] / k.quantidade);
          const double fracao = itens[i].pecas > 0 ? 1 - kits / itens[i].pecas : 0;
          resto[i].pecas = itens[i].pecas - kits;
          resto[i].quantidade = Kilos(itens[i].quantidade * fracao);
          resto[i].liquido = Kilos(itens[i].liquido * fracao);
          resto[i].bruto = Kilos(itens[i].bruto * fracao);
        }
      }
      if (falta >= kResto)
        data::RaiseApplicationError(20001, "A distribuição " + nota.distribuicao.AsString() +
                                               " pede mais do produto " +
                                               linhas.FieldByName("CODIGO_PRODUTO")->AsString() +
                                               " do que o pedido tem a faturar.");
    }
    if (!nota.itens.empty()) r.clientes.push_back(std::move(nota));
  }
  for (const ItemNota& i : resto)
    if (i.pecas >= kResto) r.agente.push_back(i);
  return r;
}

std::int64_t ProximoNumeroNota(data::TDatabase& db, const rtl::Variant& pedido) {
  data::TQuery q(&db);
  q.SetSQLText(
      "SELECT P.CODIGO_EMPRESA, NVL(CP.ESPECIE, 'NF') ESPECIE, NVL(CP.SERIE, '1') SERIE"
      "  FROM ZELTA_VEN.PEDIDO P"
      "  LEFT JOIN ZELTA_VEN.CATEGORIA_PEDIDO CP"
      "    ON CP.SEQUENCIAL_CATEGORIA_PEDIDO = P.SEQUENCIAL_CATEGORIA_PEDIDO"
      " WHERE P.SEQUENCIAL_PEDIDO = :P");
  q.ParamByName("P")->SetValue(pedido);
  q.Open();
  return ProximoNumeroNotaSaida(db, q.FieldByName("CODIGO_EMPRESA")->Value(),
                                q.FieldByName("ESPECIE")->Value(), q.FieldByName("SERIE")->Value());
}

void GravaItensNota(data::TDatabase& db, std::int64_t nota, const std::vector<ItemNota>& itens) {
  data::TQuery item(&db);
  item.SetSQLText(
      "INSERT INTO ZELTA_VEN.ITEM_SAIDA_PRODUTO (ID_ITEM_SAIDA_PRODUTO, SEQUENCIAL_NOTA_SAIDA,"
      " SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PRODUTO, QUANTIDADE, PESO, PESO_LIQUIDO,"
      " PESO_EMBALAGEM, TIPO_UNIDADE_MEDIDA, VALOR_UNITARIO, CODIGO_UNIDADE_MEDIDA)"
      " VALUES (ZELTA_VEN.SQ_ITEM_SAIDA_PRODUTO.NEXTVAL, :N, :I, :PRODUTO, :Q, :PESO, :PESO,"
      " :EMBALAGEM, :TIPO, :PRECO, :UN)");
  for (const ItemNota& i : itens) {
    item.ParamByName("N")->SetValue(rtl::Variant(nota));
    item.ParamByName("I")->SetValue(i.itemPedido);
    item.ParamByName("PRODUTO")->SetValue(i.produto);
    item.ParamByName("Q")->SetValue(rtl::Variant(i.quantidade));
    item.ParamByName("PESO")->SetValue(rtl::Variant(i.liquido));
    item.ParamByName("EMBALAGEM")
        ->SetValue(rtl::Variant(Kilos(std::max(0.0, i.bruto - i.liquido))));
    item.ParamByName("TIPO")->SetValue(rtl::Variant(std::string(i.porPeso ? "P" : "U")));
    item.ParamByName("PRECO")->SetValue(rtl::Variant(i.preco));
    item.ParamByName("UN")->SetValue(i.unidade.empty() ? rtl::Variant() : rtl::Variant(i.unidade));
    item.ExecSQL();
  }
}

void LancaTitulosNota(data::TDatabase& db, std::int64_t nota, const rtl::Variant& pedido,
                      double total, rtl::TDateTime data) {
  if (total > 0) {
    // The instalments by the condition's days; their numbers follow the order's titles, which
    // the run renumbers with the invoice's number.
    const std::vector<int> dias = [&] {
      std::vector<int> v = DiasParcelas(
          Texto(Scalar(db,
                       "SELECT CP.CODIGO_CONDICAO_PAGAMENTO FROM ZELTA_MAT.NOTA_SAIDA N"
                       "  JOIN ZELTA_VEN.CONDICAO_PAGAMENTO CP"
                       "    ON CP.SEQUENCIAL_CONDICAO_PAGAMENTO = N.SEQUENCIAL_CONDICAO_PAGAMENTO"
                       " WHERE N.SEQUENCIAL_NOTA_SAIDA = :N",
                       {{"N", nota}})));
      return v.empty() ? std::vector<int>{30} : v;
    }();
    std::int64_t parcela = Scalar(db,
                                  "SELECT COUNT(*) FROM ZELTA_FIN.RELACIONAMENTO_TITULO_RECEBER"
                                  " WHERE SEQUENCIAL_PEDIDO = :P",
                                  {{"P", pedido}})
                               .AsInteger();
    double lancado = 0;
    for (size_t k = 0; k < dias.size(); ++k) {
      const double valor = k + 1 == dias.size()
                               ? rtl::RoundDecimal(total - lancado, 2)
                               : rtl::RoundDecimal(total / static_cast<double>(dias.size()), 2);
      lancado += valor;
      const std::int64_t titulo = NextVal(db, "ZELTA_FIN.SQ_TITULO_RECEBER");
      Exec(db,
           "INSERT INTO ZELTA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA,"
           " NUMERO_TITULO, ID_ESPECIE_COBRANCA, VALOR, DATA_EMISSAO, DATA_VENCIMENTO,"
           " DATA_VENCIMENTO_ORIGINAL, CODIGO_CLIENTE, VALOR_ICMSST_ANTECIPADO,"
           " SEQUENCIAL_CONTA_CORRENTE, CODIGO_BANCO, CODIGO_EMPRESA_LOCAL,"
           " SEQUENCIAL_ESPECIE_TITULO, CODIGO_EMPENHO, ORIGEM, MANUAL, USUARIO_CRIACAO,"
           " DATA_CRIACAO)"
           " SELECT :T, N.CODIGO_EMPRESA, TO_CHAR(P.NUMERO_PEDIDO) || '-' || :PARCELA,"
           "        N.ID_ESPECIE_COBRANCA, :V, :D, :VENC, :VENC, N.CODIGO_CLIENTE, 0,"
           "        CC.SEQUENCIAL_CONTA_CORRENTE, CC.CODIGO_BANCO, N.CODIGO_EMPRESA,"
           "        EC.SEQUENCIAL_ESPECIE_TITULO, EC.CODIGO_EMPENHO, 'F', 0, USER, SYSDATE"
           "   FROM ZELTA_MAT.NOTA_SAIDA N"
           "   JOIN ZELTA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = N.SEQUENCIAL_PEDIDO"
           "   LEFT JOIN ZELTA_FIN.ESPECIE_COBRANCA EC"
           "     ON EC.ID_ESPECIE_COBRANCA = N.ID_ESPECIE_COBRANCA"
           "   LEFT JOIN ZELTA_FIN.ESPECIE_COBRANCA_EMPRESA EE"
           "     ON EE.ID_ESPECIE_COBRANCA = N.ID_ESPECIE_COBRANCA"
           "    AND EE.CODIGO_EMPRESA = N.CODIGO_EMPRESA"
           "   LEFT JOIN ZELTA_FIN.CONTA_CORRENTE CC"
           "     ON CC.SEQUENCIAL_CONTA_CORRENTE = EE.SEQUENCIAL_CONTA_CORRENTE"
           "  WHERE N.SEQUENCIAL_NOTA_SAIDA = :N",
           {{"T", titulo},
            {"PARCELA", std::to_string(++parcela)},
            {"V", valor},
            {"D", data},
            {"VENC", data + dias[k]},
            {"N", nota}});
      Exec(db,
           "INSERT INTO ZELTA_FIN.RELACIONAMENTO_TITULO_RECEBER (ID_RELACIONAMENTO_TITULO_RECEB,"
           " SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_PEDIDO, SEQUENCIAL_NOTA_SAIDA)"
           " VALUES (ZELTA_FIN.SQ_RELACIONAMENTO_TITULO_RECEB.NEXTVAL, :T, :P, :N)",
           {{"T", titulo}, {"P", pedido}, {"N", nota}});
    }
  }
}

std::int64_t EmiteNota(data::TDatabase& db, const DadosNota& d,
                       const std::vector<ItemNota>& itens) {
  double total = 0, peso = 0, bruto = 0;
  for (const ItemNota& i : itens) {
    total += i.Valor();
    peso += i.liquido;
    bruto += i.bruto;
  }
  total = rtl::RoundDecimal(total, 2);
  const std::int64_t numero = ProximoNumeroNota(db, d.pedido);
  const std::int64_t nota = NextVal(db, "ZELTA_MAT.SQ_NOTA_SAIDA");
  // Inside the company's state the sale is 5101, to another state 6101.
  Exec(db,
       "INSERT INTO ZELTA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, NOTA_SAIDA,"
       " SITUACAO, SEQUENCIAL_PEDIDO, CODIGO_CLIENTE, SEQUENCIAL_TRANSPORTADORA,"
       " SEQUENCIAL_CATEGORIA_PEDIDO, SEQUENCIAL_ROMANEIO, CODIGO_NATUREZA_OPERACAO, ESPECIE,"
       " SERIE, DATA_SAIDA, DATA_EMISSAO, TOTAL_PRODUTOS, VALOR_TOTAL, PESO_LIQUIDO, PESO_BRUTO,"
       " ORIGEM, UF, SEQUENCIAL_CONDICAO_PAGAMENTO, ID_ESPECIE_COBRANCA)"
       " SELECT :N, P.CODIGO_EMPRESA, :NUMERO, 'G', P.SEQUENCIAL_PEDIDO,"
       "        NVL(:CLIENTE, P.CODIGO_CLIENTE),"
       "        R.SEQUENCIAL_TRANSPORTADORA, P.SEQUENCIAL_CATEGORIA_PEDIDO, :R,"
       "        CASE WHEN NVL(C.UF, E.UF) = E.UF THEN 5101 ELSE 6101 END,"
       "        NVL(CP.ESPECIE, 'NF'), NVL(CP.SERIE, '1'), :D, :D, :TOTAL, :TOTAL, :PESO, :BRUTO,"
       "        :ORIGEM, C.UF, NVL(:CONDICAO, P.SEQUENCIAL_CONDICAO_PAGAMENTO),"
       "        NVL(:ESPECIE_COBRANCA, P.ID_ESPECIE_COBRANCA)"
       "   FROM ZELTA_VEN.PEDIDO P"
       "   JOIN ZELTA_VEN.ROMANEIO R ON R.SEQUENCIAL_ROMANEIO = :R"
       "   JOIN ZELTA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = P.CODIGO_EMPRESA"
       "   LEFT JOIN ZELTA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = NVL(:CLIENTE, P.CODIGO_CLIENTE)"
       "   LEFT JOIN ZELTA_VEN.CATEGORIA_PEDIDO CP"
       "     ON CP.SEQUENCIAL_CATEGORIA_PEDIDO = P.SEQUENCIAL_CATEGORIA_PEDIDO"
       "  WHERE P.SEQUENCIAL_PEDIDO = :P",
       {{"N", nota},
        {"NUMERO", numero},
        {"R", d.romaneio},
        {"D", d.data},
        {"TOTAL", total},
        {"PESO", Kilos(peso)},
        {"BRUTO", Kilos(bruto)},
        {"ORIGEM", std::string(d.origem)},
        {"CONDICAO", d.condicao},
        {"ESPECIE_COBRANCA", d.especieCobranca},
        {"CLIENTE", d.cliente},
        {"P", d.pedido}});
  GravaItensNota(db, nota, itens);
  LancaTitulosNota(db, nota, d.pedido, total, d.data);
  // The invoice's NF-e records, ready for the e-document manager, for a company on NF-e only: a
  // company whose parameters put it on paper forms prints its invoices under no access key.
  if (Scalar(db,
             std::string("SELECT COUNT(*) FROM ZELTA_MAT.NOTA_SAIDA N"
                         " WHERE N.SEQUENCIAL_NOTA_SAIDA = :N AND") +
                 kNotaEmNFe,
             {{"N", nota}})
          .AsInteger() > 0)
    GeraRegistrosNFe(db, nota);
  return nota;
}

}  // namespace hostdb
