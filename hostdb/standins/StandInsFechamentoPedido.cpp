// Stand-ins of the order package's routines the order window's closing and reopening call:
//   ZELTA_VEN.PKG_PEDIDO.VALIDAR_PEDIDO(sequencial_pedido) RETURN VARCHAR2
//       null when the order may be closed, else the reason, the first that holds of:
//         the order does not exist; it is cancelled (SITUACAO 'C'); it is billed (SITUACAO 'F'
//         or an outbound invoice not cancelled); it has no item that is not cancelled; an item
//         not cancelled has no quantity or no price (0 or null); an item sold below the minimum
//         its price table gives (lowered by a release that holds on the order's date), unless
//         the company sells below the table or the item is in a FIFO campaign; its client is
//         blocked (latest
//         block history row of type 'B'); its client's entity is inactive (ATIVA 0); a chain
//         order (DISTRIBUICAO_REDE 1, no origin order) with nothing distributed to any store
//   ZELTA_VEN.PKG_PEDIDO.GERA_PEDIDO_DISTRIBUICAO_REDE(sequencial_pedido)
//       for a chain order without origin order, neither cancelled, billed nor rejected, without
//       derived orders yet, that is approved (SITUACAO 'A') or whose category needs no approval
//       (NECESSITA_APROVACAO not 'S'): one derived order per store with quantities, a copy of the
//       header for the store's client with its own key and number (the company's order
//       sequence), closed and approved, its items at the chain order's prices with the store's
//       quantities; the chain order is then cancelled on the day. Anything else: nothing
//   ZELTA_VEN.PKG_PEDIDO.DESFAZ_PEDIDO_DISTRIB_REDE(sequencial_pedido)
//       the derived orders of the chain order deleted with their items and split rows; refused
//       (-20001), nothing deleted, when one of them is in a load, billed or moved to another
//       company
// Each routine takes the chain order's row first, so a second clerk on the same order waits and
// then finds the work done.
#include <cctype>
#include <map>
#include <string>
#include <vector>

#include "hostdb/standins/PrecoTabela.h"
#include "hostdb/standins/Sql.h"
#include "hostdb/standins/StandIns.h"
#include "platform/data/DBTables.h"
#include "platform/data/StoredCode.h"
#include "platform/rtl/Rounding.h"
#include "platform/rtl/SysUtils.h"

namespace hostdb {

namespace {

constexpr int kLojas = 50;

const rtl::Variant& Pedido(data::StoredCall& c) {
  static const rtl::Variant nulo;
  return c.Count() > 0 ? c.Arg(0) : nulo;
}

std::string Texto(const rtl::Variant& v) {
  if (v.IsNull()) return std::string();
  if (v.Type() == rtl::VarType::Integer || v.Type() == rtl::VarType::Float)
    return rtl::FloatToStr(v.AsFloat());
  return v.AsString();
}

double Ou0(const rtl::Variant& v) {
  return v.IsNull() ? 0.0 : v.AsFloat();
}

std::string Quantidades() {
  std::string soma;
  for (int n = 1; n <= kLojas; ++n)
    soma += (n > 1 ? " + " : "") + std::string("NVL(D.QUANTIDADE_") + std::to_string(n) + ", 0)";
  return soma;
}

// An item sold below the minimum its price table gives it (a release lowers that minimum to the
// released price), unless the company sells below the table or the item is in a FIFO
// campaign: the order waits for the release of the price, as the order window marks it.
std::string AbaixoDoMinimo(data::TDatabase& d, const rtl::Variant& pedido) {
  data::TQuery q(&d);
  q.SetSQLText(
      "SELECT I.SEQUENCIAL_ITEM_PEDIDO, I.SEQUENCIAL_PRODUTO, PR.CODIGO_PRODUTO, I.VALOR_UNITARIO,"
      "       NVL(I.SEQUENCIAL_TABELA_PRECO, P.SEQUENCIAL_TABELA_PRECO) TABELA,"
      "       P.CODIGO_EMPRESA, P.CODIGO_CLIENTE, P.CODIGO_REPRESENTANTE,"
      "       P.SEQUENCIAL_CONDICAO_PAGAMENTO, P.DATA_EMISSAO"
      "  FROM ZELTA_VEN.PEDIDO P"
      "  JOIN ZELTA_VEN.ITEM_PEDIDO I ON I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO"
      "  JOIN ZELTA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO"
      "  LEFT JOIN ZELTA_VEN.PARAMETROS PA ON PA.CODIGO_EMPRESA = P.CODIGO_EMPRESA"
      " WHERE P.SEQUENCIAL_PEDIDO = :P AND NVL(I.CANCELADO, 0) = 0"
      "   AND NVL(I.ID_CAMPANHA_FIFO, 0) = 0 AND NVL(PA.ITEM_PEDIDO_ABAIXO_TABELA, 0) = 0"
      "   AND NVL(I.SEQUENCIAL_TABELA_PRECO, P.SEQUENCIAL_TABELA_PRECO) IS NOT NULL"
      " ORDER BY I.SEQUENCIAL_ITEM_PEDIDO");
  q.ParamByName("P")->SetValue(pedido);
  q.Open();
  for (; !q.Eof(); q.Next()) {
    const rtl::Variant tabela = q.FieldByName("TABELA")->Value();
    const rtl::Variant produto = q.FieldByName("SEQUENCIAL_PRODUTO")->Value();
    const TPrecoTabela preco =
        LePrecoTabela(d, tabela, produto, q.FieldByName("SEQUENCIAL_CONDICAO_PAGAMENTO")->Value());
    if (!preco.encontrado) continue;
    double minimo = preco.precoMinimo;
    const double liberado = PrecoLiberadoVigente(
        d, tabela, produto, q.FieldByName("CODIGO_EMPRESA")->Value(),
        q.FieldByName("CODIGO_CLIENTE")->Value(), q.FieldByName("CODIGO_REPRESENTANTE")->Value(),
        q.FieldByName("SEQUENCIAL_CONDICAO_PAGAMENTO")->Value(),
        q.FieldByName("SEQUENCIAL_ITEM_PEDIDO")->Value(), q.FieldByName("DATA_EMISSAO")->Value());
    if (liberado > 0 && liberado < minimo) minimo = liberado;
    const double unitario = Ou0(q.FieldByName("VALOR_UNITARIO")->Value());
    if (rtl::RoundDecimal(unitario, 4) < rtl::RoundDecimal(minimo, 4))
      return "O produto " + q.FieldByName("CODIGO_PRODUTO")->AsString() +
             " do pedido está abaixo do preço mínimo permitido (" +
             rtl::FormatFloat("#,##0.0000", minimo) + "): solicite a liberação do preço.";
  }
  return std::string();
}

std::string Validacao(data::TDatabase& d, const rtl::Variant& pedido) {
  data::TQuery p(&d);
  p.SetSQLText(
      "SELECT P.SITUACAO, P.CODIGO_CLIENTE, NVL(P.DISTRIBUICAO_REDE, 0) DISTRIBUICAO_REDE,"
      " P.SEQUENCIAL_PEDIDO_ORIGEM FROM ZELTA_VEN.PEDIDO P WHERE P.SEQUENCIAL_PEDIDO = :P");
  p.ParamByName("P")->SetValue(pedido);
  p.Open();
  if (p.IsEmpty()) return "Pedido " + Texto(pedido) + " não encontrado.";
  const std::string situacao = p.FieldByName("SITUACAO")->AsString();
  const rtl::Variant cliente = p.FieldByName("CODIGO_CLIENTE")->Value();
  if (situacao == "C") return "Pedido cancelado não pode ser fechado.";
  if (situacao == "F" ||
      Scalar(d,
             "SELECT COUNT(*) FROM ZELTA_MAT.NOTA_SAIDA NS WHERE NS.SEQUENCIAL_PEDIDO = :P"
             " AND NVL(NS.SITUACAO, ' ') <> 'C'",
             {{"P", pedido}})
              .AsInteger() > 0)
    return "Pedido já faturado não pode ser fechado.";
  const char* ativos = " FROM ZELTA_VEN.ITEM_PEDIDO I WHERE I.SEQUENCIAL_PEDIDO = :P"
                       " AND NVL(I.CANCELADO, 0) = 0";
  if (Scalar(d, std::string("SELECT COUNT(*)") + ativos, {{"P", pedido}}).AsInteger() == 0)
    return "Pedido sem itens não pode ser fechado.";
  const rtl::Variant semValor =
      Scalar(d,
             std::string("SELECT MIN(PR.CODIGO_PRODUTO) FROM ZELTA_VEN.ITEM_PEDIDO I"
                         " JOIN ZELTA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO ="
                         " I.SEQUENCIAL_PRODUTO WHERE I.SEQUENCIAL_PEDIDO = :P"
                         " AND NVL(I.CANCELADO, 0) = 0"
                         " AND (NVL(I.QUANTIDADE, 0) <= 0 OR NVL(I.VALOR_UNITARIO, 0) <= 0)"),
             {{"P", pedido}});
  if (!semValor.IsNull())
    return "O produto " + Texto(semValor) + " do pedido está sem quantidade ou sem preço.";
  const std::string abaixo = AbaixoDoMinimo(d, pedido);
  if (!abaixo.empty()) return abaixo;
  const rtl::Variant bloqueio = Scalar(
      d,
      "SELECT TIPO FROM ZELTA_FIN.HISTORICO_BLOQUEIO_CLIENTE WHERE CODIGO_CLIENTE = :C"
      " ORDER BY DATA DESC, ID_HISTORICO_BLOQUEIO DESC",
      {{"C", cliente}});
  if (!bloqueio.IsNull() && bloqueio.AsString() == "B")
    return "O cliente " + Texto(cliente) + " está bloqueado.";
  const rtl::Variant ativa = Scalar(
      d,
      "SELECT E.ATIVA FROM ZELTA_FIN.CLIENTE C JOIN ZELTA_VEN.ENTIDADE E"
      " ON E.ID_ENTIDADE = C.ID_ENTIDADE WHERE C.CODIGO_CLIENTE = :C",
      {{"C", cliente}});
  if (!ativa.IsNull() && ativa.AsInteger() == 0)
    return "O cliente " + Texto(cliente) + " está inativo.";
  if (p.FieldByName("DISTRIBUICAO_REDE")->AsInteger() == 1 &&
      p.FieldByName("SEQUENCIAL_PEDIDO_ORIGEM")->IsNull() &&
      Ou0(Scalar(d,
                 "SELECT SUM(" + Quantidades() +
                     ") FROM ZELTA_VEN.PEDIDO_DISTRIBUICAO_REDE D JOIN ZELTA_VEN.ITEM_PEDIDO I"
                     " ON I.SEQUENCIAL_ITEM_PEDIDO = D.SEQUENCIAL_ITEM_PEDIDO"
                     " WHERE I.SEQUENCIAL_PEDIDO = :P AND NVL(I.CANCELADO, 0) = 0",
                 {{"P", pedido}})) <= 0)
    return "Nenhuma quantidade foi distribuída às lojas da rede.";
  return std::string();
}

// The company's order sequence, as the order list takes it; a name that is not a plain
// dotted identifier falls back to the host's own.
std::string SequenciaPedido(data::TDatabase& d, const rtl::Variant& empresa) {
  const rtl::Variant nome = Scalar(
      d, "SELECT SQ_PEDIDO FROM ZELTA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :E", {{"E", empresa}});
  const std::string s = nome.IsNull() ? std::string() : rtl::Trim(nome.AsString());
  bool valido = !s.empty();
  for (char ch : s)
    if (!(std::isalnum(static_cast<unsigned char>(ch)) || ch == '_' || ch == '.' || ch == '$'))
      valido = false;
  return valido ? s : std::string("ZELTA_VEN.SQ_PEDIDO");
}

// The value of a derived item: the chain item's rule (price times quantity, times the unit
// weight for a unit item priced by the kilo, less the discount) on the store's quantity.
double ValorItem(data::TQuery& item, double quantidade) {
  const double unitario = Ou0(item.FieldByName("VALOR_UNITARIO")->Value());
  const double desconto = Ou0(item.FieldByName("DESCONTO")->Value());
  double bruto = unitario * quantidade;
  if (item.FieldByName("TIPO_UNIDADE_MEDIDA")->AsString() != "P" &&
      item.FieldByName("CODIGO_UNIDADE_MEDIDA")->AsString() == "KG") {
    const double peso = Ou0(item.FieldByName("PESO_MEDIO_ESTOQUE")->Value());
    const double original = Ou0(item.FieldByName("QUANTIDADE")->Value());
    if (peso > 0)
      bruto *= peso;
    else if (original > 0)  // no unit weight kept: the chain item's own value per unit
      return rtl::RoundDecimal(Ou0(item.FieldByName("VALOR_TOTAL")->Value()) * quantidade /
                                   original,
                               2);
  }
  return rtl::RoundDecimal(bruto - desconto / 100 * bruto, 2);
}

void GeraDistribuicao(data::TDatabase& d, const rtl::Variant& pedido) {
  data::TQuery p(&d);
  p.SetSQLText(
      "SELECT P.SITUACAO, NVL(P.DISTRIBUICAO_REDE, 0) DISTRIBUICAO_REDE,"
      " P.SEQUENCIAL_PEDIDO_ORIGEM, P.CODIGO_EMPRESA, P.SEQUENCIAL_CATEGORIA_PEDIDO"
      " FROM ZELTA_VEN.PEDIDO P WHERE P.SEQUENCIAL_PEDIDO = :P FOR UPDATE");
  p.ParamByName("P")->SetValue(pedido);
  p.Open();
  if (p.IsEmpty() || p.FieldByName("DISTRIBUICAO_REDE")->AsInteger() != 1 ||
      !p.FieldByName("SEQUENCIAL_PEDIDO_ORIGEM")->IsNull())
    return;
  const std::string situacao = p.FieldByName("SITUACAO")->AsString();
  if (situacao == "C" || situacao == "F" || situacao == "R") return;
  if (Scalar(d, "SELECT COUNT(*) FROM ZELTA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO_ORIGEM = :P",
             {{"P", pedido}})
          .AsInteger() > 0)
    return;
  const rtl::Variant aprovacao = Scalar(
      d,
      "SELECT NVL(NECESSITA_APROVACAO, 'N') FROM ZELTA_VEN.CATEGORIA_PEDIDO"
      " WHERE SEQUENCIAL_CATEGORIA_PEDIDO = :C",
      {{"C", p.FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO")->Value()}});
  const bool precisaAprovar = !aprovacao.IsNull() && aprovacao.AsString() == "S";
  if (situacao != "A" && precisaAprovar) return;  // generated when it is approved

  // The split of each item still ordered, its store slots and quantities.
  std::string colunas;
  for (int n = 1; n <= kLojas; ++n)
    colunas += ", D.CODIGO_CLIENTE_" + std::to_string(n) + ", D.QUANTIDADE_" + std::to_string(n);
  data::TQuery divisao(&d);
  divisao.SetSQLText("SELECT I.SEQUENCIAL_ITEM_PEDIDO" + colunas +
                     " FROM ZELTA_VEN.ITEM_PEDIDO I JOIN ZELTA_VEN.PEDIDO_DISTRIBUICAO_REDE D"
                     " ON D.SEQUENCIAL_ITEM_PEDIDO = I.SEQUENCIAL_ITEM_PEDIDO"
                     " WHERE I.SEQUENCIAL_PEDIDO = :P AND NVL(I.CANCELADO, 0) = 0"
                     " ORDER BY I.SEQUENCIAL_ITEM_PEDIDO");
  divisao.ParamByName("P")->SetValue(pedido);
  divisao.Open();
  // Store -> (item, quantity), stores in the order of their first slot.
  std::vector<std::int64_t> lojas;
  std::map<std::int64_t, std::vector<std::pair<rtl::Variant, double>>> porLoja;
  for (divisao.First(); !divisao.Eof(); divisao.Next()) {
    for (int n = 1; n <= kLojas; ++n) {
      const rtl::Variant loja = divisao.FieldByName("CODIGO_CLIENTE_" + std::to_string(n))->Value();
      const double q = Ou0(divisao.FieldByName("QUANTIDADE_" + std::to_string(n))->Value());
      if (loja.IsNull() || q <= 0) continue;
      const std::int64_t codigo = loja.AsInteger();
      if (!porLoja.count(codigo)) lojas.push_back(codigo);
      auto& itens = porLoja[codigo];
      bool somado = false;
      for (auto& [item, total] : itens)
        if (item.AsInteger() == divisao.FieldByName("SEQUENCIAL_ITEM_PEDIDO")->AsInteger()) {
          total += q;
          somado = true;
        }
      if (!somado) itens.emplace_back(divisao.FieldByName("SEQUENCIAL_ITEM_PEDIDO")->Value(), q);
    }
  }
  if (lojas.empty()) return;

  const std::string sequencia = SequenciaPedido(d, p.FieldByName("CODIGO_EMPRESA")->Value());
  const rtl::Variant nulo;
  for (std::int64_t loja : lojas) {
    const std::int64_t novo = NextVal(d, sequencia);
    data::TQuery cabecalho(&d);
    cabecalho.SetSQLText("SELECT * FROM ZELTA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = :P");
    cabecalho.ParamByName("P")->SetValue(pedido);
    cabecalho.Open();
    const rtl::Variant zero(static_cast<long long>(0));
    CopiaLinhas(d, "ZELTA_VEN.PEDIDO", cabecalho, {},
                {{"SEQUENCIAL_PEDIDO", rtl::Variant(static_cast<long long>(novo))},
                 {"NUMERO_PEDIDO", rtl::Variant(static_cast<long long>(novo))},
                 {"CODIGO_CLIENTE", rtl::Variant(static_cast<long long>(loja))},
                 {"SEQUENCIAL_PEDIDO_ORIGEM", pedido},
                 {"DISTRIBUICAO_REDE", zero},
                 {"FECHADO", rtl::Variant(static_cast<long long>(1))},
                 {"SITUACAO", rtl::Variant("A")},
                 {"REVALIDAR_PEDIDO", zero},
                 {"DATA_CRIACAO", rtl::Variant(d.Now())},
                 {"SEQUENCIAL_ROMANEIO", nulo},
                 {"SEQUENCIAL_ROMANEIO_ANTECIPADO", nulo},
                 {"SEQUENCIAL_ROMANEIO_ANTERIOR", nulo},
                 {"NOTA_SAIDA", nulo},
                 {"DATA_FATURAMENTO", nulo},
                 {"DATA_CANCELAMENTO", nulo},
                 {"SEQUENCIAL_MOTIVO_CANCELAMENTO", nulo},
                 {"USUARIO_CANCELAMENTO", nulo},
                 {"CODIGO_EMPRESA_MOVIDO", nulo},
                 {"SITUACAO_MOVIDO", nulo},
                 {"EXPEDIDO", zero},
                 {"IMPRESSO", zero},
                 {"CARTAO_SITUACAO", nulo},
                 {"ID_LINK", nulo},
                 {"URL_LINK", nulo},
                 {"ORDER_NUMBER_LINK", nulo}});
    double totalPedido = 0;
    for (const auto& [item, quantidade] : porLoja[loja]) {
      data::TQuery origem(&d);
      origem.SetSQLText(
          "SELECT * FROM ZELTA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_ITEM_PEDIDO = :I");
      origem.ParamByName("I")->SetValue(item);
      origem.Open();
      const double original = Ou0(origem.FieldByName("QUANTIDADE")->Value());
      const double valor = ValorItem(origem, quantidade);
      totalPedido += valor;
      std::vector<std::pair<std::string, rtl::Variant>> valores = {
          {"SEQUENCIAL_PEDIDO", rtl::Variant(static_cast<long long>(novo))},
          {"QUANTIDADE", quantidade},
          {"QUANTIDADE_ORIGINAL", quantidade},
          {"VALOR_TOTAL", valor},
          {"EXPEDIDO", zero},
          {"EXPEDIDO_ITEM", zero},
          {"QUANTIDADE_PESO", zero},
          {"QUANTIDADE_PESO_BRUTO", zero},
          {"QUANTIDADE_EXPEDIDO", zero},
          {"QUANTIDADE_CORTE", nulo},
          {"QUANTIDADE_DEVOLVIDA", nulo},
          {"QUANTIDADE_RESGATADA", nulo},
          {"ID_DEVOLUCAO_PEDIDO", nulo},
          {"DATA_CORTE", nulo},
          {"USUARIO_CORTE", nulo},
          {"JUSTIFICATIVA_CORTE", nulo}};
      // What the chain item carries per unit ordered follows the store's share.
      for (const char* proporcional : {"QUANTIDADE_FATURAR", "QUANTIDADE_FATURAMENTO",
                                       "QUANTIDADE_AUXILIAR", "VALOR_TOTAL_FATURAMENTO"}) {
        data::TField* f = origem.FindField(proporcional);
        if (f && !f->IsNull() && original > 0)
          valores.emplace_back(proporcional, f->AsFloat() * quantidade / original);
      }
      CopiaLinhas(d, "ZELTA_VEN.ITEM_PEDIDO", origem,
                  {{"SEQUENCIAL_ITEM_PEDIDO", "ZELTA_VEN.SQ_ITEM_PEDIDO.NEXTVAL"}}, valores);
    }
    Exec(d, "UPDATE ZELTA_VEN.PEDIDO SET VALOR_TOTAL = :V WHERE SEQUENCIAL_PEDIDO = :P",
         {{"V", rtl::RoundDecimal(totalPedido, 2)}, {"P", rtl::Variant(static_cast<long long>(novo))}});
  }
  Exec(d,
       "UPDATE ZELTA_VEN.PEDIDO SET SITUACAO = 'C', DATA_CANCELAMENTO = SYSDATE"
       " WHERE SEQUENCIAL_PEDIDO = :P",
       {{"P", pedido}});
}

void DesfazDistribuicao(data::TDatabase& d, const rtl::Variant& pedido) {
  Scalar(d, "SELECT SEQUENCIAL_PEDIDO FROM ZELTA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = :P FOR UPDATE",
         {{"P", pedido}});
  data::TQuery filhos(&d);
  filhos.SetSQLText(
      "SELECT F.SEQUENCIAL_PEDIDO, F.NUMERO_PEDIDO, F.SEQUENCIAL_ROMANEIO, F.SITUACAO,"
      " F.CODIGO_EMPRESA_MOVIDO,"
      " (SELECT COUNT(*) FROM ZELTA_MAT.NOTA_SAIDA NS WHERE NS.SEQUENCIAL_PEDIDO ="
      "   F.SEQUENCIAL_PEDIDO AND NVL(NS.SITUACAO, ' ') <> 'C') NOTAS,"
      " (SELECT COUNT(*) FROM ZELTA_VEN.PEDIDO M WHERE M.SEQUENCIAL_PEDIDO_ORIGEM ="
      "   F.SEQUENCIAL_PEDIDO AND M.CODIGO_EMPRESA_MOVIDO IS NOT NULL) MOVIDOS"
      " FROM ZELTA_VEN.PEDIDO F WHERE F.SEQUENCIAL_PEDIDO_ORIGEM = :P"
      " ORDER BY F.SEQUENCIAL_PEDIDO FOR UPDATE");
  filhos.ParamByName("P")->SetValue(pedido);
  filhos.Open();
  std::vector<rtl::Variant> chaves;
  for (filhos.First(); !filhos.Eof(); filhos.Next()) {
    const std::string filho =
        "O pedido filho \"" + Texto(filhos.FieldByName("NUMERO_PEDIDO")->Value()) + "\" ";
    const char* fim = " A distribuição não foi desfeita.";
    if (!filhos.FieldByName("SEQUENCIAL_ROMANEIO")->IsNull())
      data::RaiseApplicationError(
          20001, filho + "está no romaneio " +
                     Texto(filhos.FieldByName("SEQUENCIAL_ROMANEIO")->Value()) + "." + fim);
    if (filhos.FieldByName("SITUACAO")->AsString() == "F" ||
        filhos.FieldByName("NOTAS")->AsInteger() > 0)
      data::RaiseApplicationError(20001, filho + "já foi faturado." + fim);
    if (!filhos.FieldByName("CODIGO_EMPRESA_MOVIDO")->IsNull() ||
        filhos.FieldByName("MOVIDOS")->AsInteger() > 0)
      data::RaiseApplicationError(20001, filho + "foi movido para outra empresa." + fim);
    chaves.push_back(filhos.FieldByName("SEQUENCIAL_PEDIDO")->Value());
  }
  for (const rtl::Variant& filho : chaves) {
    Exec(d,
         "DELETE FROM ZELTA_VEN.PEDIDO_DISTRIBUICAO_REDE WHERE SEQUENCIAL_ITEM_PEDIDO IN"
         " (SELECT SEQUENCIAL_ITEM_PEDIDO FROM ZELTA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = :F)",
         {{"F", filho}});
    Exec(d, "DELETE FROM ZELTA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = :F", {{"F", filho}});
    Exec(d, "DELETE FROM ZELTA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = :F", {{"F", filho}});
  }
}

}  // namespace

void RegisterOrderClosingStandIns(data::TDatabase& db) {
  data::StoredCodeRegistry& reg = db.StoredCode();
  reg.Register("ZELTA_VEN.PKG_PEDIDO.VALIDAR_PEDIDO", [](data::StoredCall& c) {
    const std::string motivo = Validacao(c.Database(), Pedido(c));
    return motivo.empty() ? rtl::Variant() : rtl::Variant(motivo);
  });
  reg.Register("ZELTA_VEN.PKG_PEDIDO.GERA_PEDIDO_DISTRIBUICAO_REDE", [](data::StoredCall& c) {
    data::TDatabase& d = c.Database();
    const rtl::Variant pedido = Pedido(c);
    data::EmPasso(d, [&] { GeraDistribuicao(d, pedido); });
    return rtl::Variant();
  });
  reg.Register("ZELTA_VEN.PKG_PEDIDO.DESFAZ_PEDIDO_DISTRIB_REDE", [](data::StoredCall& c) {
    data::TDatabase& d = c.Database();
    const rtl::Variant pedido = Pedido(c);
    data::EmPasso(d, [&] { DesfazDistribuicao(d, pedido); });
    return rtl::Variant();
  });
}

}  // namespace hostdb
