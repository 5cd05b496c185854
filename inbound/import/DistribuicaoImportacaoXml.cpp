#include "inbound/import/DistribuicaoImportacaoXml.h"

#include <utility>

#include "frame/DataModuleLibrary.h"
#include "frame/routines/Rotinas.h"
#include "inbound/import/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"
#include "platform/rtl/SysUtils.h"

namespace importacaoxml {

namespace {

using TJanela = TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo;

double Numero(const rtl::Variant& v) {
  return v.IsNull() ? 0 : v.AsFloat();
}
std::string Texto(const rtl::Variant& v) {
  return v.IsNull() ? std::string() : v.AsString();
}

// The rows of a statement, each as its columns' values.
std::vector<std::vector<rtl::Variant>> Linhas(
    const std::string& sql, const std::vector<std::pair<std::string, rtl::Variant>>& valores) {
  data::TQuery q(&Database1());
  q.SetSQLText(sql);
  for (const auto& [nome, valor] : valores) q.ParamByName(nome)->SetValue(valor);
  q.Open();
  std::vector<std::vector<rtl::Variant>> r;
  for (; !q.Eof(); q.Next()) {
    std::vector<rtl::Variant> linha;
    for (data::TField* f : q.Fields()) linha.push_back(f->Value());
    r.push_back(std::move(linha));
  }
  q.Close();
  return r;
}

// The groups of one material's items among the orders; :OC0, :OC1 ... name the orders.
constexpr const char* kSqlRateioSolicitacao =
    "SELECT I.CODIGO_MATERIAL, E.CODIGO_EMPENHO, E.DESCRICAO DESC_EMPENHO,\n"
    "       OC.CODIGO_OBJETO_CUSTO, OC.DESCRICAO DESC_OBJETO_CUSTO, SUM(I.VALOR_TOTAL) VALOR\n"
    "  FROM ZELTA_MAT.ITEM_COMPRA I\n"
    "  JOIN ZELTA_MAT.ORDEM_COMPRA O ON O.SEQUENCIAL_ORDEM_COMPRA = I.SEQUENCIAL_ORDEM_COMPRA\n"
    "  LEFT JOIN ZELTA_MAT.SOLICITACAO_COMPRA S ON S.ID_ITEM_COMPRA = I.SEQUENCIAL_ITEM_COMPRA\n"
    "  LEFT JOIN ZELTA_GER.EMPENHO E ON E.CODIGO_EMPENHO = S.CODIGO_EMPENHO\n"
    "  LEFT JOIN ZELTA_GER.OBJETO_CUSTO OC ON OC.CODIGO_OBJETO_CUSTO = S.CODIGO_OBJETO_CUSTO\n"
    " WHERE I.CODIGO_MATERIAL = :MATERIAL\n"
    "   AND O.ANO_ORDEM_COMPRA || '/' || O.NUMERO_ORDEM_COMPRA IN (%ORDENS%)\n"
    " GROUP BY I.CODIGO_MATERIAL, E.CODIGO_EMPENHO, OC.CODIGO_OBJETO_CUSTO, E.DESCRICAO,"
    " OC.DESCRICAO\n"
    " ORDER BY E.CODIGO_EMPENHO, OC.CODIGO_OBJETO_CUSTO";

constexpr const char* kSqlRateioCusto =
    "SELECT I.CODIGO_MATERIAL, E.CODIGO_EMPENHO, E.DESCRICAO DESC_EMPENHO,\n"
    "       OC.CODIGO_OBJETO_CUSTO, OC.DESCRICAO DESC_OBJETO_CUSTO, SUM(C.VALOR) VALOR\n"
    "  FROM ZELTA_MAT.ITEM_COMPRA_CUSTO C\n"
    "  JOIN ZELTA_MAT.ITEM_COMPRA I ON I.SEQUENCIAL_ITEM_COMPRA = C.ID_ITEM_COMPRA\n"
    "  JOIN ZELTA_MAT.ORDEM_COMPRA O ON O.SEQUENCIAL_ORDEM_COMPRA = I.SEQUENCIAL_ORDEM_COMPRA\n"
    "  LEFT JOIN ZELTA_GER.EMPENHO E ON E.CODIGO_EMPENHO = C.CODIGO_EMPENHO\n"
    "  LEFT JOIN ZELTA_GER.OBJETO_CUSTO OC ON OC.CODIGO_OBJETO_CUSTO = C.CODIGO_OBJETO_CUSTO\n"
    " WHERE I.CODIGO_MATERIAL = :MATERIAL\n"
    "   AND O.ANO_ORDEM_COMPRA || '/' || O.NUMERO_ORDEM_COMPRA IN (%ORDENS%)\n"
    " GROUP BY I.CODIGO_MATERIAL, E.CODIGO_EMPENHO, OC.CODIGO_OBJETO_CUSTO, E.DESCRICAO,"
    " OC.DESCRICAO\n"
    " ORDER BY E.CODIGO_EMPENHO, OC.CODIGO_OBJETO_CUSTO";

// A row the proposals and preparations add: what is null or unset is left empty.
struct NovaLinha {
  int id_item = 0;
  std::string ProdutoPara;
  double CodigoAlmoxarifado = 0;
  rtl::Variant CodigoContaContabil;
  std::optional<std::string> ContaContabil;
  std::string CodigoObjetoCusto;
  std::optional<std::string> ObjetoCusto;
  double Valor = 0;
};

// Appends and posts the row, in the order its rules expect; a row its rules refuse is not kept
// half made: what was posted before stays, and the refusal reaches the caller.
void Acrescenta(data::TMemoryTable& t, const NovaLinha& l) {
  // A pending row of the clerk's that does not post stays theirs, outside the refusal below.
  t.Append();
  try {
    t.FieldByName("Valor")->SetAsFloat(0);
    t.FieldByName("id_item")->SetAsInteger(l.id_item);
    t.FieldByName("ProdutoPara")->SetAsString(l.ProdutoPara);
    t.FieldByName("CodigoAlmoxarifado")->SetAsFloat(l.CodigoAlmoxarifado);
    if (!l.CodigoContaContabil.IsNull())
      t.FieldByName("CodigoContaContabil")->SetAsFloat(l.CodigoContaContabil.AsFloat());
    if (l.ContaContabil) t.FieldByName("ContaContabil")->SetAsString(*l.ContaContabil);
    if (!l.CodigoObjetoCusto.empty())
      t.FieldByName("CodigoObjetoCusto")->SetAsString(l.CodigoObjetoCusto);
    if (l.ObjetoCusto) t.FieldByName("ObjetoCusto")->SetAsString(*l.ObjetoCusto);
    t.FieldByName("Valor")->SetAsFloat(l.Valor);
    t.Post();
  } catch (...) {
    if (t.State() == data::dsInsert || t.State() == data::dsEdit) t.Cancel();
    throw;
  }
}

// An item row of the window as the distribution takes it.
struct ItemLido {
  int id_item = 0;
  std::string ProdutoPara;
  double CodigoAlmoxarifado = 0;
  int AplicacaoDireta = 0;
  double ProdutoValorLiquido = 0;
  ValoresItem valores;
};
ItemLido LeItemAtual(const data::TDataSet& t) {
  ItemLido i;
  if (t.IsEmpty()) return i;
  auto num = [&t](const char* campo) { return Numero(t.FieldByName(campo)->Value()); };
  i.id_item = static_cast<int>(num("id_item"));
  i.ProdutoPara = Texto(t.FieldByName("ProdutoPara")->Value());
  i.CodigoAlmoxarifado = num("CodigoAlmoxarifado");
  i.AplicacaoDireta = static_cast<int>(num("AplicacaoDireta"));
  i.ProdutoValorLiquido = num("ProdutoValorLiquido");
  i.valores = {num("ProdutoValor"),  num("DescontoItem"), num("DespesasAcessorias"),
               num("ValorFrete"),    num("ValorIPI"),     num("VALOR_ICMS_ST_RETIDO")};
  return i;
}

// Every item, from the first; the table comes back to the row it stood on.
std::vector<ItemLido> LeItens(data::TMemoryTable& t) {
  std::vector<ItemLido> r;
  if (t.IsEmpty()) return r;
  if (t.State() == data::dsEdit || t.State() == data::dsInsert) t.Post();
  const int atual = t.RecNo();
  for (t.First(); !t.Eof(); t.Next()) r.push_back(LeItemAtual(t));
  t.SetRecNo(atual);
  return r;
}

std::string CodigoTexto(double v) {
  return rtl::FormatFloat("0", v);
}

void SemFiltro(data::TMemoryTable& t) {
  t.SetFiltered(false);
}

// One row per group of the orders' shares, for the item.
void AcrescentaGrupos(data::TMemoryTable& t, const std::vector<GrupoRateio>& grupos,
                      const ItemLido& item) {
  for (const GrupoRateio& g : grupos) {
    NovaLinha l;
    l.id_item = item.id_item;
    l.ProdutoPara = CodigoTexto(g.CODIGO_MATERIAL);
    l.CodigoAlmoxarifado = item.CodigoAlmoxarifado;
    // An item without commitment is looked up as account 0, like any code.
    l.CodigoContaContabil = rtl::Variant(Numero(g.CODIGO_EMPENHO));
    l.ContaContabil = g.desc_empenho;
    if (Numero(g.CODIGO_OBJETO_CUSTO) > 0) l.CodigoObjetoCusto = CodigoTexto(Numero(g.CODIGO_OBJETO_CUSTO));
    l.ObjetoCusto = g.desc_objeto_custo;
    l.Valor = ParteItem(g.RATEIO, item.valores);
    Acrescenta(t, l);
  }
}

}  // namespace

std::optional<std::string> DescricaoContaContabil(double conta, double empresa) {
  const auto linhas = Linhas(
      "SELECT DESCRICAO FROM ZELTA_FIS.CONTA_CONTABIL\n"
      " WHERE CONTA = :CONTA\n"
      "   AND (CODIGO_EMPRESA = :EMPRESA\n"
      "        OR CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM ZELTA_FIS.FILIAL F\n"
      "                               WHERE F.CODIGO_EMPRESA_FILIAL = :EMPRESA))\n"
      // The company's own account before its head office's.
      " ORDER BY CASE WHEN CODIGO_EMPRESA = :EMPRESA THEN 0 ELSE 1 END, CODIGO_CONTA_CONTABIL",
      {{"CONTA", rtl::Variant(conta)}, {"EMPRESA", rtl::Variant(empresa)}});
  if (linhas.empty()) return std::nullopt;
  return Texto(linhas[0][0]);
}

std::optional<std::string> DescricaoObjetoCusto(const std::string& codigo) {
  const std::string t = rtl::Trim(codigo);
  // The codes are numbers: a text that is none names no cost object.
  const double numero = rtl::StrToFloatDef(t, -1);
  if (t.empty() || numero < 0) return std::nullopt;
  const auto linhas =
      Linhas("SELECT DESCRICAO FROM ZELTA_GER.OBJETO_CUSTO WHERE CODIGO_OBJETO_CUSTO = :CODIGO",
             {{"CODIGO", rtl::Variant(numero)}});
  if (linhas.empty()) return std::nullopt;
  return Texto(linhas[0][0]);
}

std::vector<GrupoRateio> RateioOrdensCompra(const std::vector<std::string>& ordens,
                                            double material, bool direta) {
  std::vector<std::pair<std::string, rtl::Variant>> valores = {{"MATERIAL", rtl::Variant(material)}};
  std::string lista;
  for (const std::string& linha : ordens) {
    const std::string ordem = rtl::Trim(linha);
    if (ordem.empty()) continue;
    const std::string nome = "OC" + std::to_string(valores.size() - 1);
    lista += (lista.empty() ? ":" : ", :") + nome;
    valores.emplace_back(nome, rtl::Variant(ordem));
  }
  if (lista.empty()) return {};
  std::string sql = direta ? kSqlRateioCusto : kSqlRateioSolicitacao;
  sql.replace(sql.find("%ORDENS%"), 8, lista);
  std::vector<GrupoRateio> grupos;
  double total = 0;
  for (const auto& l : Linhas(sql, valores)) {
    GrupoRateio g;
    g.CODIGO_MATERIAL = Numero(l[0]);
    g.CODIGO_EMPENHO = l[1];
    g.desc_empenho = Texto(l[2]);
    g.CODIGO_OBJETO_CUSTO = l[3];
    g.desc_objeto_custo = Texto(l[4]);
    g.valor = Numero(l[5]);
    total += g.valor;
    grupos.push_back(std::move(g));
  }
  // Orders of no value give no share to anyone.
  for (GrupoRateio& g : grupos) g.RATEIO = total != 0 ? g.valor / total : 0;
  return grupos;
}

double ParteItem(double rateio, const ValoresItem& item) {
  auto parte = [rateio](double valor) { return Arredonda(2, rateio * valor); };
  return parte(item.ProdutoValor) - parte(item.DescontoItem) + parte(item.DespesasAcessorias) +
         parte(item.ValorFrete) + parte(item.ValorIPI) + parte(item.VALOR_ICMS_ST_RETIDO);
}

std::vector<ItemNotaReferenciada> ItensNotaReferenciada(double sequencialNota, double empresa) {
  std::vector<ItemNotaReferenciada> r;
  for (const auto& l : Linhas(
           "SELECT CC.CONTA, I.VALOR_TOTAL, N.VALOR_TOTAL\n"
           "  FROM ZELTA_MAT.NOTA_ENTRADA N\n"
           "  JOIN ZELTA_MAT.ITEM_ENTRADA I ON I.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA\n"
           "  JOIN ZELTA_MAT.MATERIAL M ON M.CODIGO_MATERIAL = I.CODIGO_MATERIAL\n"
           "  JOIN ZELTA_MAT.GRUPO_CONTA_CONTABIL G\n"
           "    ON G.CODIGO_EMPRESA = N.CODIGO_EMPRESA AND G.CODIGO_FAMILIA = M.CODIGO_FAMILIA\n"
           "   AND G.CODIGO_GRUPO = M.CODIGO_GRUPO\n"
           "  JOIN ZELTA_FIS.CONTA_CONTABIL CC ON CC.CODIGO_CONTA_CONTABIL = G.CONTA_ESTOQUE\n"
           " WHERE N.SEQUENCIAL_NOTA_ENTRADA = :NOTA AND N.CODIGO_EMPRESA = :EMPRESA\n"
           " ORDER BY I.SEQUENCIAL_ITEM_ENTRADA",
           {{"NOTA", rtl::Variant(sequencialNota)}, {"EMPRESA", rtl::Variant(empresa)}})) {
    ItemNotaReferenciada i;
    i.conta = Numero(l[0]);
    i.valor = Numero(l[1]);
    const double nota = Numero(l[2]);
    // A note without total has no item share to hand on.
    i.percentual = nota != 0 ? i.valor / nota * 100 : 0;
    r.push_back(i);
  }
  return r;
}

std::vector<std::string> OrdensDoMemo(const TJanela& w) {
  std::vector<std::string> r;
  vcl::TStrings* linhas = w.Memo_OrdemCompra->Lines();
  for (int i = 0; i < linhas->Count(); ++i)
    if (!rtl::Trim((*linhas)[i]).empty()) r.push_back(rtl::Trim((*linhas)[i]));
  return r;
}

namespace {
// The second generation's share of an item leaves its IPI and retained ST out.
ItemLido ParteDaGeracao(const TJanela& w, ItemLido i) {
  if (w.Geracao() == TGeracao::Segunda) i.valores.ValorIPI = i.valores.VALOR_ICMS_ST_RETIDO = 0;
  return i;
}
}  // namespace

void distribuicaoPorOrdemCompra(TJanela& w, double produto) {
  data::TMemoryTable& t = *w.RxMDistribuicaoCusto;
  if (t.State() == data::dsEdit || t.State() == data::dsInsert) t.Post();
  t.SetFilter("ProdutoPara = " + CodigoTexto(produto));
  t.SetFiltered(true);
  if (!t.IsEmpty()) return;
  const ItemLido item = ParteDaGeracao(w, LeItemAtual(*w.RxMemoryData));
  AcrescentaGrupos(t, RateioOrdensCompra(OrdensDoMemo(w), produto, false), item);
}

void geraDistribuicaoOrdemCompra(TJanela& w) {
  data::TMemoryTable& t = *w.RxMDistribuicaoCusto;
  SemFiltro(t);
  const std::vector<std::string> ordens = OrdensDoMemo(w);
  if (!t.IsEmpty() || ordens.empty()) return;
  // Reading the items moves the item table, whose scroll filters the distribution again.
  const std::vector<ItemLido> itens = LeItens(*w.RxMemoryData);
  SemFiltro(t);
  for (const ItemLido& item : itens) {
    if (item.AplicacaoDireta != 1) continue;
    const double material = rtl::StrToFloatDef(rtl::Trim(item.ProdutoPara), 0);
    AcrescentaGrupos(t, RateioOrdensCompra(ordens, material, w.ordemCompraDireta == 1),
                     ParteDaGeracao(w, item));
  }
}

void geraDistribuicaoMultiCte(TJanela& w) {
  if (!ImportacaoAutomatica) return;
  data::TMemoryTable& t = *w.RxMDistribuicaoCusto;
  SemFiltro(t);
  const std::vector<ItemLido> itens = LeItens(*w.RxMemoryData);
  SemFiltro(t);
  const ItemLido primeiro = itens.empty() ? ItemLido{} : itens.front();
  NovaLinha l;
  l.id_item = primeiro.id_item;
  l.ProdutoPara = primeiro.ProdutoPara;
  l.CodigoAlmoxarifado = primeiro.CodigoAlmoxarifado;
  l.CodigoContaContabil = rtl::Variant(w.MultiCte_CONTA);
  l.ContaContabil = w.MultiCte_DESCR_CONTA_CONTABIL_MC;
  if (w.MultiCte_OBJETO_CUSTO > 0) l.CodigoObjetoCusto = CodigoTexto(w.MultiCte_OBJETO_CUSTO);
  l.ObjetoCusto = w.MultiCte_DESCR_OBJETO_CUSTO_MC;
  l.Valor = Arredonda(2, primeiro.valores.ProdutoValor);
  Acrescenta(t, l);
}

void geraDistribuicaoFrete(TJanela& w) {
  data::TQuery& c = *w.q_CategoriaEntrada;
  if (!c.Active() || c.IsEmpty() || Numero(c.FieldByName("FRETE")->Value()) != 1) return;
  data::TMemoryTable& t = *w.RxMDistribuicaoCusto;
  const std::vector<ItemLido> itens = LeItens(*w.RxMemoryData);
  SemFiltro(t);
  double total = 0;
  for (const ItemLido& i : itens) total += i.ProdutoValorLiquido;
  const ItemLido primeiro = itens.empty() ? ItemLido{} : itens.front();
  const rtl::Variant objeto = c.FieldByName("OBJETO_CUSTO_FRETE")->Value();
  const std::string codigoObjeto = objeto.IsNull() ? std::string() : rtl::Trim(objeto.AsString());
  auto base = [&primeiro, &codigoObjeto] {
    NovaLinha l;
    l.id_item = primeiro.id_item;
    l.ProdutoPara = primeiro.ProdutoPara;
    l.CodigoAlmoxarifado = primeiro.CodigoAlmoxarifado;
    l.CodigoObjetoCusto = codigoObjeto;
    return l;
  };
  if (Numero(c.FieldByName("OBTER_CONTA_DOC_REFERENCIADO")->Value()) != 0) {
    data::TMemoryTable& d = *w.RxMemoryDocRelacionados;
    if (d.IsEmpty() || !Texto(d.FieldByName("tipo_doc")->Value()).starts_with("E")) return;
    for (const ItemNotaReferenciada& i :
         ItensNotaReferenciada(Numero(d.FieldByName("sequencial_nota")->Value()), w.CodigoEmpresa)) {
      NovaLinha l = base();
      l.CodigoContaContabil = rtl::Variant(i.conta);
      l.Valor = Arredonda(2, total * i.percentual / 100);
      Acrescenta(t, l);
    }
    return;
  }
  NovaLinha l = base();
  l.CodigoContaContabil = c.FieldByName("EMPENHO_FRETE")->Value();
  l.Valor = Arredonda(2, total);
  Acrescenta(t, l);
}

}  // namespace importacaoxml
