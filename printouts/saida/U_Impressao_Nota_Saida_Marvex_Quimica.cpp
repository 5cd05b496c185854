// The Marvex chemical unit's form (company 6): 66 lines of 166 columns at 20
// characters per inch, after the print dialog, one job per invoice opened
// without the set-up dialog, the invoice's own number, fifteen rows on the
// first sheet and fourteen under the brought-forward line on the others,
// marked with the company's series, which it must have.
#include <string>

#include "frame/routines/Rotinas.h"
#include "platform/data/DBTables.h"
#include "platform/rtl/SysUtils.h"
#include "printouts/ConsultasNotaFaturada.h"
#include "printouts/NotaFaturada.h"
#include "printouts/saida/Layouts.h"
#include "printouts/saida/Marvex.h"

namespace impressao {

namespace {

constexpr const char* kMoeda = "###,###,##0.00";
constexpr const char* kLacre = "NUMERO DO LACRE..........:  .";

constexpr TCampo kCabecalho[] = {
    Lit(4, 108, "XX"),
    Val(4, 144, "NUMERO").F(print::expandido),
    Cab(9, 5, "DESCRICAO_NATUREZA_OPERACAO").C(40).F(print::comp17),
    Val(9, 50, "CFOP"),
    Cab(12, 5, "NOME_CLIENTE"),
    Val(12, 105, "DOCUMENTO_E"),
    Cab(12, 148, "DATA_EMISSAO"),
    Cab(14, 5, "ENDERECO_CLIENTE"),
    Cab(14, 90, "BAIRRO_CLIENTE"),
    Cab(14, 124, "CEP_CLIENTE"),
    Cab(14, 148, "DATA_SAIDA"),
    Cab(16, 5, "CIDADE_CLIENTE"),
    Cab(16, 66, "FONE_CLIENTE"),
    Cab(16, 96, "UF_CLIENTE"),
    Val(16, 106, "INSCRICAO_E"),
    // The footer, on every sheet.
    Val(61, 31, "CLIENTE_RODAPE"),
    Val(61, 96, "VALOR_RODAPE"),
    Val(62, 31, "ENTREGA").SeValor(true, "COM_ENTREGA"),
    Val(62, 142, "NUMERO").F(print::expandido),
};

constexpr TCampo kProduto[] = {
    Item(6, "CODIGO_PRODUTO").M("#######").D(7),
    Item(22, "DESCRICAO").C(40),
    Item(63, "CODIGO_CLASSIFICACAO").C(4),
    Item(67, "CODIGO_SITUACAO_TRIBUTARIA"),
    Item(75, "CODIGO_UNIDADE_MEDIDA").C(3),
    Item(82, "QUANTIDADE").M("00#.###").D(7).SeItem(TCondicao::NaoZero, "QUANTIDADE"),
    Item(97, "VALOR_UNITARIO").M(kMoeda).D(10),
    Item(112, "TOTAL_ITEM").M(kMoeda).D(10),
    Item(135, "ALIQUOTA_ICMS").M("#0"),
    Item(142, "ALIQUOTA_IPI").M("#0"),
    Item(150, "VALOR_IPI").M(kMoeda),
};

constexpr TCampo kTexto[] = {
    Item(12, "DESCRICAO").C(40),
    Item(120, "TOTAL_ITEM").M(kMoeda).D(10).SeItem(TCondicao::Positivo, "TOTAL_ITEM"),
};

constexpr TCampo kContinua[] = {
    Lit(39, 12, "******"),
    Lit(39, 44, "******"),
    Lit(39, 80, "******"),
    Lit(39, 110, "******"),
    Lit(39, 138, "******"),
    Lit(41, 12, "******"),
    Lit(41, 44, "******"),
    Lit(41, 80, "******"),
    Lit(41, 110, "******"),
    Lit(41, 138, "******"),
    Lit(44, 4, "****************"),
    Lit(44, 100, "**"),
    Lit(44, 104, "********"),
    Lit(44, 128, "********"),
    Lit(46, 4, "****************"),
    Lit(46, 84, "****************"),
    Lit(46, 122, "***"),
    Lit(46, 128, "*********"),
    Lit(48, 12, "***"),
    Lit(48, 22, "*****"),
    Lit(48, 118, "*******"),
    Lit(48, 144, "*******"),
    Lit(56, 3, "Folha "),
    Val(56, 9, "FOLHA"),
    Lit(56, 11, " / "),
    Val(56, 14, "FOLHAS"),
    Lit(56, 16, " - Continua..."),
};

constexpr TCampo kRodape[] = {
    Cab(38, 40, "OBSERVACOES"),
    Cab(39, 12, "BASE_ICMS").M(kMoeda),
    Cab(39, 44, "IMPOSTO_ICMS").M(kMoeda),
    Lit(39, 80, "0,00"),
    Lit(39, 110, "0,00"),
    Cab(39, 138, "TOTAL_PRODUTOS").M(kMoeda),
    Val(41, 12, "FRETE_CAIXA"),
    Lit(41, 44, "0,00"),
    Cab(41, 80, "DESPESAS_ACESSORIAS").M(kMoeda),
    Cab(41, 110, "VALOR_TOTAL_IPI").M(kMoeda),
    Cab(41, 138, "VALOR_TOTAL").M(kMoeda),
    Cab(44, 4, "RAZAO_SOCIAL_TRANSPORTADORA"),
    Cab(44, 100, "TIPO_FRETE"),
    Cab(44, 104, "PLACA_VEICULO").F(print::comp12),
    Cab(44, 128, "CGC_TRANSPORTADORA"),
    Cab(46, 4, "ENDERECO_TRANSPORTADORA"),
    Cab(46, 84, "CIDADE_TRANSPORTADORA"),
    Cab(46, 122, "UF_TRANSPORTADORA"),
    Cab(46, 128, "INSCRICAO_ESTADUAL_TRANSP"),
    Cab(48, 12, "QUANTIDADE_VOLUMES").SeCab(TCondicao::NaoZero, "QUANTIDADE_VOLUMES"),
    Cab(48, 22, "ESPECIE_VOLUMES"),
    Cab(48, 52, "MARCA").SeValor(true, "IMPRIME_MARCA"),
    Cab(48, 118, "PESO_BRUTO").M("###.00"),
    Cab(48, 144, "PESO_LIQUIDO").M("###.00"),
    Val(50, 30, "PEDIDO_NO"),
    Lit(56, 45, "Folha ").SeValor(true, "VARIAS_FOLHAS"),
    Val(56, 51, "FOLHAS").SeValor(true, "VARIAS_FOLHAS"),
    Lit(56, 53, " / ").SeValor(true, "VARIAS_FOLHAS"),
    Val(56, 56, "FOLHAS").SeValor(true, "VARIAS_FOLHAS"),
};

void Prepara(TContexto& ctx) {
  const TRegistro& cab = ctx.Cabecalho;
  auto& v = ctx.Valores;
  v["CLIENTE_RODAPE"] = Trecho("Cliente: " + cab.Texto("NOME_CLIENTE"), 1, 60);
  v["VALOR_RODAPE"] = "Valor Total: " + rtl::FormatFloat(kMoeda, cab.Numero("VALOR_TOTAL"));
  v["COM_ENTREGA"] = cab.Nulo("FILIAL_LOCAL_ENTREGA") ? "N" : "S";
  v["ENTREGA"] =
      Trecho(RemoveAcentos("Local de Entrega: " + cab.Texto("FILIAL_LOCAL_ENTREGA")), 1, 70);
  // The brand is left out of the species and categories of the billing types' own ports.
  std::string especie = cab.Texto("ESPECIE");
  double categoria = cab.Numero("CATEGORIA_PEDIDO_NOTA");
  v["IMPRIME_MARCA"] =
      especie != "NS" && categoria != 99 && especie != "NA" && categoria != 150 ? "S" : "N";
  // The seal's placeholder is no row of the form (but as the query's first row).
  std::vector<TRegistro> itens;
  for (size_t k = 0; k < ctx.Itens.size(); ++k)
    if (k == 0 || ctx.Itens[k].Texto("DESCRICAO") != kLacre) itens.push_back(ctx.Itens[k]);
  ctx.Itens = std::move(itens);
}

constexpr marvex::TPeca kPecas[] = {{1, 150, 3}, {151, 145, 3}, {296, 150, 6}};

void Fecha(TContexto& ctx) {
  const TRegistro& cab = ctx.Cabecalho;
  const rtl::Variant seq = cab.Valor("SEQUENCIAL_NOTA_SAIDA");
  auto pares = Linhas(ctx, consultas::Classificacao(), "SEQ_NOTA", seq);
  std::string ncm = "NCM: ";
  for (size_t k = 0; k < pares.size(); ++k)
    ncm += (k ? " / " : "") + pares[k].Texto("CLASSIFICACAO_FISCAL");
  ctx.Imp(ctx.Linha + 1, 2, ncm);
  // The ICMS-group observations from line 36, the order's body note from 37.
  TF_Nota_Faturada& j = *ctx.Janela;
  auto conta = [](data::TQuery& q, const char* coluna) {
    return q.Active() && !q.IsEmpty() ? q.FieldByName(coluna)->AsFloat() : 0.0;
  };
  bool doPedido = conta(j.Q_VerificaZavarudi(), "QUANTIDADE") > 0 ||
                  conta(j.Q_VerificaDistribuicao(), "QUANTIDADE") > 0;
  int linha = 36;
  for (const TRegistro& r :
       Linhas(ctx, consultas::ObservacaoQuimica(doPedido), "SEQUENCIAL_NOTA_SAIDA", seq))
    marvex::Partes(ctx, linha, r.Texto("OBSERVACAO"), kPecas);
  auto corpo = Linhas(ctx, consultas::ObservacaoCorpoPedido(140), "Sequencial_Nota_Saida", seq);
  linha = 37;
  for (const TRegistro& r : corpo) marvex::Partes(ctx, linha, r.Texto("OBSERVACAO"), kPecas);
  bool variasFolhas = ctx.Valor("VARIAS_FOLHAS") == "S";
  if (!cab.Nulo("UF_CLIENTE")) {
    linha = 51;
    if (ctx.Valor("PERCENTUAL_BASE_ZERO") == "S") {
      ctx.Imp(51, 3, "Nat. Op. Base Calculo ICMS                     Valor do ICMS  Aliquota");
      linha = ResumoIcms(ctx, 51, {2, 11, 24, 22, 49, 66});
    }
    int titulo = linha == 52 ? 53 : 52;
    marvex::Pauta(ctx, titulo, variasFolhas ? 55 : 56);
    ctx.Imp(56, 5, Trecho(marvex::Vencimentos(ctx), 1, 60));
  } else {
    ctx.Imp(50, 60, Escalar(ctx, consultas::NumeroContrato(), "seq_nota_saida", seq));
    std::string nota =
        Escalar(ctx, consultas::ObservacaoPedido(), "sequencial", cab.Valor("SEQUENCIAL_PEDIDO"));
    ctx.Imp(51, 2, Trecho(nota, 1, 73));
    ctx.Imp(52, 2, Trecho(nota, 74, 73));
    ctx.Imp(53, 2, marvex::Cotacao(ctx));
  }
  const int colunas[] = {3, 18, 34, 50};
  for (size_t k = 0; k < pares.size() && k < 8; ++k)
    ctx.Imp(57 + static_cast<int>(k / 4), colunas[k % 4],
            pares[k].Texto("CODIGO_CLASSIFICACAO") + "-" + pares[k].Texto("CLASSIFICACAO_FISCAL"));
}

TLayout Monta() {
  TLayout l;
  l.Nome = "Marvex (unidade química)";
  l.Impressora = 0;
  l.Linhas = 66;
  l.Colunas = 166;
  l.Lpp = print::Seis;
  l.Pitch = print::S20cpp;
  l.Portao = TPortao::DialogoImpressao;
  l.Job = TJob::PorDocumento;
  l.BotaoPorPreview = false;
  l.Itens = TLayout::TItens::Frig;
  l.Numeracao = TNumeracao::ProprioNumero;
  l.Gravacao = TGravacao::SerieObrigatoria;
  l.Guarda = TGuarda::Sempre;
  l.Cabecalho = kCabecalho;
  l.Rodape = kRodape;
  l.RegrasItens.Produto = kProduto;
  l.RegrasItens.Texto = kTexto;
  l.RegrasItens.ColunaObs = 3;
  l.RegrasItens.ColunaValor = "TOTAL_ITEM";
  l.RegrasItens.SomaTexto = true;
  l.RegrasItens.SomaObservacao = true;
  l.Area.Modo = TModoArea::Transporte;
  l.Area.LinhaAntes = 19;
  l.Area.CapacidadePrimeira = 15;
  l.Area.CapacidadeSeguinte = 15;  // fourteen rows under the brought-forward line
  l.Area.ATransportar = "A TRANSPORTAR....    ";
  l.Area.MascaraATransportar = "##,###,##0.00";
  l.Area.ColunaATransportar = 28;
  l.Area.DeTransporte = "DE TRANSPORTE .....  ";
  l.Area.MascaraDeTransporte = kMoeda;
  l.Area.ColunaDeTransporte = 10;
  l.Area.Continua = kContinua;
  l.Prepara = Prepara;
  l.Fecha = Fecha;
  return l;
}

}  // namespace

namespace marvex {

void Partes(TContexto& ctx, int& linha, const std::string& texto, std::span<const TPeca> pecas) {
  std::string t = TextoEmUmaLinha(texto);
  for (const TPeca& peca : pecas) {
    std::string p = Trecho(t, peca.De, peca.Largura);
    if (p.empty()) continue;
    ctx.Imp(linha++, peca.Coluna, p);
  }
}

void Pauta(TContexto& ctx, int titulo, int ultima) {
  std::string tabela = Escalar(ctx, consultas::TabelaPauta());
  int linha = titulo;
  for (const TRegistro& item : ctx.Itens) {
    if (item.Nulo("SEQUENCIAL_PRODUTO") || linha >= ultima) continue;
    data::TQuery q(ctx.Db);
    q.SetSQLText(consultas::VerificaPauta());
    q.ParamByName("sequencial_produto")->SetValue(item.Valor("SEQUENCIAL_PRODUTO"));
    q.ParamByName("sequencial_tabela_preco")->SetValue(rtl::Variant(std::stoll("0" + tabela)));
    q.Open();
    if (q.Eof()) continue;
    double preco = q.FieldByName("PRECO")->AsFloat();
    if (preco <= item.Numero("VALOR_UNITARIO")) continue;
    ++linha;
    double diferenca = item.Numero("PESO_LIQUIDO") * preco - item.Numero("TOTAL_ITEM");
    double base = diferenca, icms = 0;
    data::TQuery r(ctx.Db);
    r.SetSQLText(consultas::VerificaReducao());
    r.ParamByName("sequencial_pedido")->SetValue(ctx.Cabecalho.Valor("SEQUENCIAL_PEDIDO"));
    r.ParamByName("sequencial_produto")->SetValue(item.Valor("SEQUENCIAL_PRODUTO"));
    r.Open();
    if (!r.Eof() && !r.FieldByName("REDUCAO")->IsNull() && !r.FieldByName("ALIQUOTA")->IsNull()) {
      base = diferenca - diferenca * r.FieldByName("REDUCAO")->AsFloat() / 100;
      icms = base * r.FieldByName("ALIQUOTA")->AsFloat() / 100;
    }
    if (linha == titulo + 1) ctx.Imp(titulo, 2, "Pauta Fiscal:   Produto   Base Calculo   ICMS");
    ctx.Imp(linha, 16, PreencheEsquerda(item.Texto("CODIGO_PRODUTO"), 7));
    ctx.Imp(linha, 28, PreencheEsquerda(rtl::FormatFloat("#,###,##0.00", base), 12));
    ctx.Imp(linha, 35, PreencheEsquerda(rtl::FormatFloat("#,###,##0.00", icms), 12));
  }
}

std::string Vencimentos(TContexto& ctx) {
  data::TQuery q(ctx.Db);
  q.SetSQLText(consultas::VencimentosNota());
  q.ParamByName("codigo_empresa")->SetValue(ctx.Cabecalho.Valor("CODIGO_EMPRESA"));
  q.ParamByName("sequencial_nota_saida")->SetValue(ctx.Cabecalho.Valor("SEQUENCIAL_NOTA_SAIDA"));
  q.Open();
  std::string datas = "Data Vencimento: ";
  bool um = !q.Eof() && q.FieldByName("NUM")->AsFloat() <= 1;
  for (q.First(); !q.Eof(); q.Next()) {
    datas += (um ? "" : " / ") + q.FieldByName("DATA_VENCIMENTO")->AsString();
    if (um) break;
  }
  return datas;
}

std::string Cotacao(TContexto& ctx) {
  data::TQuery q(ctx.Db);
  q.SetSQLText(
      "SELECT 'COTACAO ' || M.DESCRICAO || ' R$' DESC_COTACAO, C.VALOR_TAXA_CAMBIO VALOR_COTACAO\n"
      "  FROM ZELTA_VEN.CONTAINER_PRODUTO CP, ZELTA_VEN.INVOICE I, ZELTA_VEN.CONTAINER C,\n"
      "       ZELTA_VEN.ORDEM_VENDA O, ZELTA_FIN.INDICE M\n"
      " WHERE C.SEQUENCIAL_PEDIDO = :sequencial_pedido\n"
      "   AND CP.ID_CONTAINER = C.ID_CONTAINER\n"
      "   AND I.ID_INVOICE = CP.ID_INVOICE\n"
      "   AND O.ID_ORDEM_VENDA = I.ID_ORDEM_VENDA\n"
      "   AND M.CODIGO_INDICE = O.CODIGO_MOEDA\n"
      " ORDER BY C.ID_CONTAINER, CP.ID_CONTAINER_PRODUTO");
  q.ParamByName("sequencial_pedido")->SetValue(ctx.Cabecalho.Valor("SEQUENCIAL_PEDIDO"));
  q.Open();
  if (q.Eof()) return "";
  return q.FieldByName("DESC_COTACAO")->AsString() +
         rtl::FormatFloat("###,###,##0.000", q.FieldByName("VALOR_COTACAO")->AsFloat());
}

const TLayout* Plantas(long long empresa) {
  return empresa == 6 ? &LayoutMarvexQuimica() : nullptr;
}

}  // namespace marvex

const TLayout& LayoutMarvexQuimica() {
  static const TLayout l = Monta();
  return l;
}

}  // namespace impressao

void ImprimeNotaSaidaMarvexQuimica(TF_Nota_Faturada*& janela) {
  impressao::ImprimeNotaSaida(*janela, impressao::LayoutMarvexQuimica());
}
