#include "inbound/item/ValoresItemEntrada.h"

#include <cmath>
#include <optional>
#include <set>

#include "frame/routines/LeiturasNota.h"
#include "platform/data/DBTables.h"
#include "platform/rtl/Rounding.h"

namespace itementrada {

namespace {

double Num(const data::TDataSet& d, const char* coluna) {
  data::TField* f = d.FindField(coluna);
  return f == nullptr || f->IsNull() ? 0 : f->AsFloat();
}
std::int64_t Chave(const data::TDataSet& d, const char* coluna) {
  return static_cast<std::int64_t>(std::llround(Num(d, coluna)));
}
// Written only when it changes, so an untouched row stays unmodified and a null stays null
// while the value is 0.
void Escreve(data::TDataSet& d, const char* coluna, double v) {
  data::TField* f = d.FindField(coluna);
  if (f == nullptr) return;
  if (f->IsNull() ? v == 0 : f->AsFloat() == v) return;
  f->SetAsFloat(v);
}

// The item columns the cost of a row reads.
constexpr const char* kColunasCusto =
    "I.SEQUENCIAL_ITEM_ENTRADA, I.CODIGO_MATERIAL, I.QUANTIDADE_CONVERSAO, I.QUANTIDADE_UND,"
    " I.VALOR_UNITARIO_ITEM, I.PERCENTUAL_DESCONTO_ITEM, I.VALOR_DESCONTO_ITEM,"
    " I.VALOR_MERCADORIA, I.VALOR_IPI, I.VALOR_ICMS_ST, I.VALOR_ICMS_ST_RETIDO, I.VALOR_FRETE,"
    " I.VALOR_DIFERENCIAL_ALIQUOTA, I.VALOR_UNITARIO, I.IPI, I.ICMS, I.REDUCAO_ICMS,"
    " I.VALOR_PIS_NFE, I.VALOR_COFINS_NFE, I.CREDITA_IPI, I.CREDITA_ICMS, I.CREDITA_PIS,"
    " I.CREDITA_COFINS, I.CREDITA_ICMS_ST";

// A note of the chain and how its partner is told.
struct TElo {
  std::int64_t Nota = 0;
  std::int64_t Empresa = 0;
  int Devolucao = 0;
  std::int64_t CliFor = 0;
};

// The notes that complement a note (`complementares`) or the note a note complements: same
// company, number and series named by the complement columns, same partner.
TElo Vizinha(data::TDatabase& db, const TElo& de, bool complementares, bool& achou) {
  data::TQuery q(&db);
  const char* ligacao =
      complementares ? "C.NOTA_COMPLEMENTO = O.NOTA_ENTRADA AND C.SERIE_COMPLEMENTO = O.SERIE"
                     : "O.NOTA_COMPLEMENTO = C.NOTA_ENTRADA AND O.SERIE_COMPLEMENTO = C.SERIE";
  q.SetSQLText(
      std::string("SELECT C.SEQUENCIAL_NOTA_ENTRADA, C.CODIGO_EMPRESA, C.NOTA_ENTRADA, C.SERIE,"
                  " C.CODIGO_FORNECEDOR, C.CODIGO_CLIENTE,"
                  " CASE WHEN :DEVOLUCAO = 1 THEN C.CODIGO_CLIENTE ELSE C.CODIGO_FORNECEDOR END"
                  " COD_CLI_FOR, NVL(K.DEVOLUCAO, 0) DEVOLUCAO"
                  " FROM ZELTA_MAT.NOTA_ENTRADA O"
                  " JOIN ZELTA_MAT.NOTA_ENTRADA C ON ") +
      ligacao +
      " AND C.CODIGO_EMPRESA = O.CODIGO_EMPRESA"
      " LEFT JOIN ZELTA_MAT.CATEGORIA_NOTA_ENTRADA K"
      " ON K.SEQUENCIAL_CATEGORIA_ENTRADA = C.SEQUENCIAL_CATEGORIA_ENTRADA"
      " WHERE O.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA"
      " AND O.CODIGO_EMPRESA = :EMPRESA"
      " AND CASE WHEN :DEVOLUCAO = 1 THEN C.CODIGO_CLIENTE ELSE C.CODIGO_FORNECEDOR END"
      " = :CLI_FOR"
      " ORDER BY C.SEQUENCIAL_NOTA_ENTRADA");
  q.ParamByName("DEVOLUCAO")->SetAsInteger(de.Devolucao);
  q.ParamByName("SEQUENCIAL_NOTA_ENTRADA")->SetAsInteger(de.Nota);
  q.ParamByName("EMPRESA")->SetAsInteger(de.Empresa);
  q.ParamByName("CLI_FOR")->SetAsInteger(de.CliFor);
  q.Open();
  achou = !q.IsEmpty();
  if (!achou) return {};
  TElo e;
  e.Nota = Chave(q, "SEQUENCIAL_NOTA_ENTRADA");
  e.Empresa = Chave(q, "CODIGO_EMPRESA");
  e.Devolucao = static_cast<int>(Chave(q, "DEVOLUCAO"));
  e.CliFor = e.Devolucao == 1 ? Chave(q, "CODIGO_CLIENTE") : Chave(q, "CODIGO_FORNECEDOR");
  return e;
}

// The material's item on another note of the chain, with that note's figures.
bool ItemDaNota(data::TDatabase& db, std::int64_t nota, std::int64_t material,
                TValoresItem& linha) {
  data::TQuery q(&db);
  q.SetSQLText(
      std::string("SELECT N.CODIGO_EMPRESA, N.TOTAL_PRODUTOS TOTAL_PRODUTOS_NOTA,"
                  " N.DESCONTOS DESCONTOS_NOTA,"
                  " N.DESPESAS_ACESSORIAS DESPESAS_ACESSORIAS_NOTA, N.FRETE FRETE_NOTA, ") +
      kColunasCusto +
      " FROM ZELTA_MAT.NOTA_ENTRADA N"
      " JOIN ZELTA_MAT.ITEM_ENTRADA I"
      " ON I.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA"
      " WHERE N.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA"
      " AND I.CODIGO_MATERIAL = :CODIGO_MATERIAL"
      " ORDER BY I.SEQUENCIAL_ITEM_ENTRADA");
  q.ParamByName("SEQUENCIAL_NOTA_ENTRADA")->SetAsInteger(nota);
  q.ParamByName("CODIGO_MATERIAL")->SetAsInteger(material);
  q.Open();
  if (q.IsEmpty()) return false;
  linha = LeValoresItem(q);
  return true;
}

// The neighbour, the material's item and the category's return flag through the pass: the
// chain and the other notes' items are the same for every item of the note.
std::optional<TElo> VizinhaNaPassagem(data::TDatabase& db, TLeiturasNota* leituras,
                                      const TElo& de, bool complementares) {
  const std::string chave = std::string(complementares ? "COMPLEMENTAR " : "COMPLEMENTADA ") +
                            std::to_string(de.Nota) + " " + std::to_string(de.Empresa) + " " +
                            std::to_string(de.Devolucao) + " " + std::to_string(de.CliFor);
  return LeNaPassagem(leituras, chave, [&]() -> std::optional<TElo> {
    bool achou = false;
    TElo e = Vizinha(db, de, complementares, achou);
    if (!achou) return std::nullopt;
    return e;
  });
}

std::optional<TValoresItem> ItemDaNotaNaPassagem(data::TDatabase& db, TLeiturasNota* leituras,
                                                 std::int64_t nota, std::int64_t material) {
  const std::string chave =
      "ITEM DA NOTA " + std::to_string(nota) + " " + std::to_string(material);
  return LeNaPassagem(leituras, chave, [&]() -> std::optional<TValoresItem> {
    TValoresItem linha;
    if (!ItemDaNota(db, nota, material, linha)) return std::nullopt;
    return linha;
  });
}

int DevolucaoCategoria(data::TDatabase& db, std::int64_t categoria) {
  data::TQuery q(&db);
  q.SetSQLText(
      "SELECT NVL(DEVOLUCAO, 0) FROM ZELTA_MAT.CATEGORIA_NOTA_ENTRADA"
      " WHERE SEQUENCIAL_CATEGORIA_ENTRADA = :C");
  q.ParamByName("C")->SetAsInteger(categoria);
  q.Open();
  if (q.IsEmpty() || q.Fields()[0]->IsNull()) return 0;
  return static_cast<int>(q.Fields()[0]->AsInteger());
}

}  // namespace

// ------------------------------------------------------------------------------ rounding

double R2(double x) {
  return rtl::RoundDecimal(x, 2, rtl::TieBreak::HalfAwayFromZero);
}

double Redonda(int casasDecimais, double valor) {
  return rtl::RoundDecimal(valor, casasDecimais, rtl::TieBreak::HalfAwayFromZero);
}

double RedondaValores(int casas, double valor) {
  return rtl::RoundDecimal(valor, casas, rtl::TieBreak::HalfEven);
}

// ------------------------------------------------------------------------------ the item

TValoresItem LeValoresItem(const data::TDataSet& d) {
  TValoresItem v;
  v.SequencialItemEntrada = Chave(d, "SEQUENCIAL_ITEM_ENTRADA");
  v.CodigoMaterial = Chave(d, "CODIGO_MATERIAL");
  v.QuantidadeConversao = Num(d, "QUANTIDADE_CONVERSAO");
  v.QuantidadeUnd = Num(d, "QUANTIDADE_UND");
  v.ValorUnitarioItem = Num(d, "VALOR_UNITARIO_ITEM");
  v.PercentualDescontoItem = Num(d, "PERCENTUAL_DESCONTO_ITEM");
  v.ValorDescontoItem = Num(d, "VALOR_DESCONTO_ITEM");
  v.ValorMercadoria = Num(d, "VALOR_MERCADORIA");
  v.ValorIpi = Num(d, "VALOR_IPI");
  v.ValorIcmsSt = Num(d, "VALOR_ICMS_ST");
  v.ValorIcmsStRetido = Num(d, "VALOR_ICMS_ST_RETIDO");
  v.ValorFrete = Num(d, "VALOR_FRETE");
  v.ValorDiferencialAliquota = Num(d, "VALOR_DIFERENCIAL_ALIQUOTA");
  v.ValorTotal = Num(d, "VALOR_TOTAL");
  v.ValorUnitario = Num(d, "VALOR_UNITARIO");
  v.Ipi = Num(d, "IPI");
  v.Icms = Num(d, "ICMS");
  v.ReducaoIcms = Num(d, "REDUCAO_ICMS");
  v.ValorPisNfe = Num(d, "VALOR_PIS_NFE");
  v.ValorCofinsNfe = Num(d, "VALOR_COFINS_NFE");
  v.CreditaIpi = static_cast<int>(Chave(d, "CREDITA_IPI"));
  v.CreditaIcms = static_cast<int>(Chave(d, "CREDITA_ICMS"));
  v.CreditaPis = static_cast<int>(Chave(d, "CREDITA_PIS"));
  v.CreditaCofins = static_cast<int>(Chave(d, "CREDITA_COFINS"));
  v.CreditaIcmsSt = static_cast<int>(Chave(d, "CREDITA_ICMS_ST"));
  v.CodigoEmpresa = Chave(d, "CODIGO_EMPRESA");
  v.TotalProdutosNota = Num(d, "TOTAL_PRODUTOS_NOTA");
  v.DescontosNota = Num(d, "DESCONTOS_NOTA");
  v.DespesasAcessoriasNota = Num(d, "DESPESAS_ACESSORIAS_NOTA");
  v.FreteNota = Num(d, "FRETE_NOTA");
  return v;
}

void GravaValoresItem(const TValoresItem& v, data::TDataSet& d) {
  Escreve(d, "QUANTIDADE_CONVERSAO", v.QuantidadeConversao);
  Escreve(d, "QUANTIDADE_UND", v.QuantidadeUnd);
  Escreve(d, "VALOR_UNITARIO_ITEM", v.ValorUnitarioItem);
  Escreve(d, "PERCENTUAL_DESCONTO_ITEM", v.PercentualDescontoItem);
  Escreve(d, "VALOR_DESCONTO_ITEM", v.ValorDescontoItem);
  Escreve(d, "VALOR_MERCADORIA", v.ValorMercadoria);
  Escreve(d, "VALOR_IPI", v.ValorIpi);
  Escreve(d, "VALOR_ICMS_ST", v.ValorIcmsSt);
  Escreve(d, "VALOR_ICMS_ST_RETIDO", v.ValorIcmsStRetido);
  Escreve(d, "VALOR_FRETE", v.ValorFrete);
  Escreve(d, "VALOR_DIFERENCIAL_ALIQUOTA", v.ValorDiferencialAliquota);
  Escreve(d, "VALOR_TOTAL", v.ValorTotal);
  Escreve(d, "VALOR_UNITARIO", v.ValorUnitario);
  Escreve(d, "IPI", v.Ipi);
  Escreve(d, "ICMS", v.Icms);
  Escreve(d, "REDUCAO_ICMS", v.ReducaoIcms);
  Escreve(d, "VALOR_PIS_NFE", v.ValorPisNfe);
  Escreve(d, "VALOR_COFINS_NFE", v.ValorCofinsNfe);
  Escreve(d, "CREDITA_IPI", v.CreditaIpi);
  Escreve(d, "CREDITA_ICMS", v.CreditaIcms);
  Escreve(d, "CREDITA_PIS", v.CreditaPis);
  Escreve(d, "CREDITA_COFINS", v.CreditaCofins);
  Escreve(d, "CREDITA_ICMS_ST", v.CreditaIcmsSt);
  Escreve(d, "CODIGO_EMPRESA", static_cast<double>(v.CodigoEmpresa));
  Escreve(d, "TOTAL_PRODUTOS_NOTA", v.TotalProdutosNota);
  Escreve(d, "DESCONTOS_NOTA", v.DescontosNota);
  Escreve(d, "DESPESAS_ACESSORIAS_NOTA", v.DespesasAcessoriasNota);
  Escreve(d, "FRETE_NOTA", v.FreteNota);
}

// ------------------------------------------------------------------------------ values

bool Valor_Total_Item(TValoresItem& v) {
  const double total = Redonda(2, v.QuantidadeConversao * v.ValorUnitarioItem);
  bool aceito = true;
  if (v.ValorDescontoItem > total) {
    aceito = false;
    v.ValorDescontoItem = 0;
  }
  const double desconto =
      v.PercentualDescontoItem != 0 ? total * v.PercentualDescontoItem / 100 : v.ValorDescontoItem;
  // Left unrounded: the field's own precision keeps what the clerk's numbers give.
  if (total != 0) v.ValorMercadoria = total - desconto;
  return aceito;
}

void Valor_Total(TValoresItem& v) {
  v.ValorTotal = v.ValorMercadoria + v.ValorIpi + v.ValorIcmsSt;
}

void Valor_Unitario_Item(TValoresItem& v) {
  if (v.ValorMercadoria <= 0 || v.ValorUnitarioItem > 0) return;
  // Without a purchase quantity (or with the whole price discounted) there is no price to
  // derive: the one there stays.
  if (v.QuantidadeConversao == 0 || v.PercentualDescontoItem >= 100) return;
  const double bruto = v.PercentualDescontoItem <= 0
                           ? v.ValorMercadoria + v.ValorDescontoItem
                           : v.ValorMercadoria / ((100 - v.PercentualDescontoItem) / 100);
  v.ValorUnitarioItem = bruto / v.QuantidadeConversao;
}

TDescontoNota configurarCampoDesconto(data::TDatabase& db, std::int64_t notaEntrada,
                                      std::int64_t itemEntrada, double descontoItem) {
  data::TQuery q(&db);
  q.SetSQLText(
      "SELECT NVL(SUM(NVL(VALOR_DESCONTO_ITEM, 0)), 0) FROM ZELTA_MAT.ITEM_ENTRADA"
      " WHERE SEQUENCIAL_NOTA_ENTRADA = :NOTA AND SEQUENCIAL_ITEM_ENTRADA <> :ITEM");
  q.ParamByName("NOTA")->SetAsInteger(notaEntrada);
  q.ParamByName("ITEM")->SetAsInteger(itemEntrada);
  q.Open();
  TDescontoNota r;
  // Item discounts are cents: the sum is read in cents so that binary noise does not keep
  // the note's field locked.
  r.Soma = R2((q.Fields()[0]->IsNull() ? 0 : q.Fields()[0]->AsFloat()) + descontoItem);
  r.CampoHabilitado = r.Soma == 0;
  return r;
}

TBoletimNota verificaBoletimNotaEntrada(int solicitarBoletim, bool notaTemBoletim) {
  TBoletimNota r;
  if (solicitarBoletim != 1) return r;
  r.Verificado = true;
  r.Avisa = notaTemBoletim;
  r.HabilitaEdits = !notaTemBoletim;
  return r;
}

// ------------------------------------------------------------------------------ unit cost

TNotaCusto LeNotaCusto(const data::TDataSet& d) {
  TNotaCusto n;
  n.SequencialNotaEntrada = Chave(d, "SEQUENCIAL_NOTA_ENTRADA");
  n.CodigoEmpresa = Chave(d, "CODIGO_EMPRESA");
  n.SequencialCategoriaEntrada = Chave(d, "SEQUENCIAL_CATEGORIA_ENTRADA");
  n.CodigoCliente = Chave(d, "CODIGO_CLIENTE");
  n.CodigoFornecedor = Chave(d, "CODIGO_FORNECEDOR");
  n.TotalProdutos = Num(d, "TOTAL_PRODUTOS");
  n.Descontos = Num(d, "DESCONTOS");
  n.DespesasAcessorias = Num(d, "DESPESAS_ACESSORIAS");
  n.Frete = Num(d, "FRETE");
  return n;
}

double CustoItem(const TValoresItem& l, TModoCusto modo) {
  const bool importacao = modo == TModoCusto::Importacao;
  // The import costs the goods before the item's own discount.
  const double valor = importacao ? l.ValorMercadoria + l.ValorDescontoItem : l.ValorMercadoria;
  double participacao = l.TotalProdutosNota == 0 ? 0 : valor * 100 / l.TotalProdutosNota;
  if (importacao) {
    const double inteira = std::trunc(participacao);
    participacao = inteira + std::trunc((participacao - inteira) * 100 + 0.0001) / 100;
  }
  const double desconto = R2(l.DescontosNota * participacao / 100);
  const double despesas = R2(l.DespesasAcessoriasNota * participacao / 100);
  const double frete = R2(l.ValorFrete);
  const double creditoIpi = l.CreditaIpi == 1 ? R2(l.Ipi * l.ValorMercadoria / 100) : 0;
  double creditoIcms = 0;
  if (l.CreditaIcms == 1) {
    const double g = R2(valor) - desconto;
    const double reduzida = R2(g - g * R2(l.ReducaoIcms) / 100);
    creditoIcms = reduzida != 0 ? R2(R2(l.Icms) * reduzida / 100) : R2(g * R2(l.Icms) / 100);
  }
  const double creditoPis = l.CreditaPis == 1 ? R2(l.ValorPisNfe) : 0;
  const double creditoCofins = l.CreditaCofins == 1 ? R2(l.ValorCofinsNfe) : 0;
  double st = 0;
  double stRetido = 0;
  if (l.CreditaIcmsSt == 1) {
    st = R2(l.ValorIcmsSt);
    if (l.ValorIcmsStRetido > 0 && l.ValorIcmsSt == 0) stRetido = R2(l.ValorIcmsStRetido);
  }
  const double difal = R2(l.ValorDiferencialAliquota);
  return R2(R2(valor) + R2(l.ValorIpi) - creditoIpi - creditoIcms - creditoPis - creditoCofins -
            desconto + despesas + frete + st + stRetido + difal);
}

TCustoMedio Valor_Unitario(data::TDatabase& db, const TNotaCusto& nota, TValoresItem& item,
                           const TAtualizaDifal& atualizaDifal, TModoCusto modo,
                           TLeiturasNota* leituras) {
  TCustoMedio r;
  TElo inicio;
  inicio.Nota = nota.SequencialNotaEntrada;
  inicio.Empresa = nota.CodigoEmpresa;
  inicio.Devolucao =
      nota.SequencialNotaEntrada == 0
          ? 0
          : LeNaPassagem(leituras,
                         "DEVOLUCAO " + std::to_string(nota.SequencialCategoriaEntrada),
                         [&] { return DevolucaoCategoria(db, nota.SequencialCategoriaEntrada); });
  inicio.CliFor = inicio.Devolucao == 1 ? nota.CodigoCliente : nota.CodigoFornecedor;

  // Forward to the last note that complements this one. A chain that comes back to a note
  // already seen stops there: the data loops, the walk must not.
  TElo atual = inicio;
  std::set<std::int64_t> vistas{atual.Nota};
  for (;;) {
    const std::optional<TElo> proxima = VizinhaNaPassagem(db, leituras, atual, true);
    if (!proxima) break;
    if (!vistas.insert(proxima->Nota).second) {
      r.CadeiaCircular = true;
      break;
    }
    atual = *proxima;
  }

  // Back to the first note, summing the cost of the material's item on each.
  vistas.clear();
  double quantidade = 0;
  for (;;) {
    vistas.insert(atual.Nota);
    ++r.NotasVisitadas;
    if (atual.Nota == inicio.Nota) {
      item.CodigoEmpresa = nota.CodigoEmpresa;
      item.TotalProdutosNota = nota.TotalProdutos;
      item.DescontosNota = nota.Descontos;
      item.DespesasAcessoriasNota = nota.DespesasAcessorias;
      item.FreteNota = nota.Frete;
      if (atualizaDifal) atualizaDifal(item);
      quantidade = item.QuantidadeUnd;
      r.Soma = R2(r.Soma + CustoItem(item, modo));
    } else if (const std::optional<TValoresItem> linha =
                   ItemDaNotaNaPassagem(db, leituras, atual.Nota, item.CodigoMaterial)) {
      quantidade = linha->QuantidadeUnd;
      r.Soma = R2(r.Soma + CustoItem(*linha, modo));
    }
    const std::optional<TElo> anterior = VizinhaNaPassagem(db, leituras, atual, false);
    if (!anterior) break;
    if (vistas.count(anterior->Nota) != 0) {
      r.CadeiaCircular = true;
      break;
    }
    atual = *anterior;
  }

  r.Quantidade = quantidade == 0 ? 1 : quantidade;
  r.Anterior = item.ValorUnitario;
  item.ValorUnitario = r.Soma / r.Quantidade;
  r.Novo = item.ValorUnitario;
  r.AtualizaDepreciacao = r.Novo > 0;
  return r;
}

TCustoMedio ValorUnitarioDePara(data::TDatabase& db, const TNotaCusto& nota, TValoresItem& item,
                                TDepreciacaoBem& bem, const TAtualizaDifal& atualizaDifal,
                                TLeiturasNota* leituras) {
  TCustoMedio r = Valor_Unitario(db, nota, item, atualizaDifal, TModoCusto::Importacao, leituras);
  r.AtualizaDepreciacao = false;
  if (bem.ControlePatrimonial == 1 &&
      (bem.ValorBaseDepreciacaoBem == 0 || bem.ParesAlterados || r.Anterior != r.Novo)) {
    bem.ValorBaseDepreciacaoBem = item.ValorUnitario - bem.ValorBaseCiapBem;
    r.AtualizaDepreciacao = true;
  }
  return r;
}

}  // namespace itementrada
