// Lurvane's return forms, the older and the newer (two IPI columns): 68 lines at 17 characters
// per inch, printed at once. The inbound note's rural property stands for the
// client's address; the number is taken under the lock and never ends in six zeros, printed
// as its last six digits. Items carry over: a full sheet closes with "A TRANSPORTAR" and
// starred boxes, the next opens with "DE TRANSPORTE" once the running total is not zero.
#include <algorithm>

#include "frame/routines/Rotinas.h"
#include "platform/data/DBTables.h"
#include "platform/rtl/SysUtils.h"
#include "printouts/devolucao/Devolucao.h"
#include "printouts/devolucao/DevolucaoRunegatTormax.h"

namespace impressao {

namespace {

constexpr const char* kMoeda = "###,###,##0.00";

const char* const kPropriedade =
    "SELECT ENDERECO, BAIRRO, INSCRICAO_PRODUTOR, CIDADE, CEP, UF, CNPJ, FONE\n"
    "  FROM ZELTA_COOP.PROPRIEDADE_RURAL WHERE ID_PROPRIEDADE_RURAL = :PROPRIEDADE";

// The inbound note's rural property, value by value, in place of the client's.
void Endereco(data::TDatabase& db, TRegistro& cab) {
  cab.Define("RAZAO_SOCIAL_CLIENTE",
             rtl::Variant(cab.Texto("CODIGO_CLIENTE") + "- " + cab.Texto("NOME_CLIENTE")));
  cab.Define("CGC_CLIENTE", cab.Valor("CGC_CADASTRO"));
  if (cab.Nulo("ID_PROPRIEDADE_RURAL")) return;
  data::TQuery q(&db);
  q.SetSQLText(kPropriedade);
  q.ParamByName("PROPRIEDADE")->SetValue(cab.Valor("ID_PROPRIEDADE_RURAL"));
  q.Open();
  if (q.Eof()) return;
  TRegistro p;
  p.Le(q);
  // A foreign client keeps its registration, postal code and state empty.
  const bool exterior = cab.Texto("UF_CLIENTE").empty();
  auto troca = [&](const char* coluna, const char* daPropriedade, bool exceto) {
    if (!p.Nulo(daPropriedade) && !exceto) cab.Define(coluna, p.Valor(daPropriedade));
  };
  troca("ENDERECO_CLIENTE", "ENDERECO", false);
  troca("BAIRRO_CLIENTE", "BAIRRO", false);
  troca("INSCRICAO_ESTADUAL_CLIENTE", "INSCRICAO_PRODUTOR", exterior);
  troca("CIDADE_CLIENTE", "CIDADE", false);
  troca("CEP_CLIENTE", "CEP", exterior);
  troca("UF_CLIENTE", "UF", exterior);
  troca("CGC_CLIENTE", "CNPJ", false);
  troca("FONE_CLIENTE", "FONE", false);
}

constexpr TCampo kCabecalho[] = {
    Val(3, 130, "NUMERO_TEXTO"),
    Lit(3, 112, "X"),
    Cab(8, 24, "DESCRICAO_NATUREZA_OPERACAO").C(25),
    Cab(8, 50, "CODIGO_NATUREZA_OPERACAO"),
    Cab(11, 24, "RAZAO_SOCIAL_CLIENTE"),
    Cab(11, 101, "CGC_CLIENTE"),
    Cab(11, 126, "DATA_EMISSAO"),
    Cab(13, 24, "ENDERECO_CLIENTE"),
    Cab(13, 81, "BAIRRO_CLIENTE"),
    Cab(15, 24, "CIDADE_CLIENTE"),
    Cab(15, 75, "FONE_CLIENTE"),
    Cab(15, 92, "UF_CLIENTE"),
    Cab(15, 102, "INSCRICAO_ESTADUAL_CLIENTE"),
    Cab(13, 126, "DATA_ENTRADA").C(10),
    Cab(15, 126, "DATA_ENTRADA").C(11, 9),  // its time of day
};
// The postal code as stored on a return's first sheet, as 99999-999 on the others.
constexpr TCampo kPrimeira[] = {Cab(13, 109, "CEP_CLIENTE")};
constexpr TCampo kSeguinte[] = {Val(13, 109, "CEP_FORMATADO")};

constexpr TCampo kItemLurvane[] = {
    Item(24, "CODIGO_PRODUTO").M("######").PE(7),
    Item(33, "DESCRICAO_PRODUTO").C(25),
    Item(89, "CODIGO_SITUACAO_TRIBUTARIA"),
    Item(95, "QUANTIDADE").M("##0.000#").PE(10),
    Item(107, "VALOR_UNITARIO").M(kMoeda).PE(10),
    Item(122, "VALOR_TOTAL_PRODUTO").M(kMoeda).PE(11),
    Item(133, "ALIQUOTA_TEXTO").PE(5),
};
constexpr TCampo kItemNovo[] = {
    Item(24, "CODIGO_PRODUTO").M("######").PE(7),
    Item(33, "DESCRICAO_PRODUTO").C(25),
    Item(80, "CODIGO_SITUACAO_TRIBUTARIA"),
    Item(88, "QUANTIDADE").M("##0.000#").PE(10),
    Item(96, "VALOR_UNITARIO").M(kMoeda).PE(10),
    Item(111, "VALOR_TOTAL_PRODUTO").M(kMoeda).PE(11),
    Item(123, "ALIQUOTA_TEXTO").PE(3),
    Item(127, "ALIQUOTA_IPI_TEXTO").PE(3),
    Item(129, "VALOR_IPI").M("###,##0.00").PE(9),
};

constexpr TCampo kRodape[] = {
    Val(36, 33, "OBSERVACAO_1"),
    Val(37, 33, "OBSERVACAO_2"),
    Val(38, 33, "OBSERVACAO_3"),
    Cab(41, 24, "BASE_ICMS").M(kMoeda).PE(15),
    Cab(41, 41, "IMPOSTO_ICMS").M(kMoeda).PE(15),
    Lit(41, 72, "0,00"),
    Lit(41, 94, "0,00"),
    Cab(41, 105, "TOTAL_PRODUTOS").M(kMoeda).PE(21),
    Cab(43, 24, "FRETE").M(kMoeda).PE(15),
    Lit(43, 52, "0,00"),
    Lit(43, 94, "0,00"),
    Cab(43, 105, "VALOR_TOTAL").M(kMoeda).PE(21),
    Cab(46, 24, "RAZAO_SOCIAL_TRANSPORTADORA"),
    Cab(46, 91, "TIPO_FRETE"),
    Cab(46, 109, "UF_TRANSPORTADORA"),
    Cab(46, 114, "CGC_TRANSPORTADORA"),
    Cab(48, 24, "ENDERECO_TRANSPORTADORA"),
    Cab(48, 81, "CIDADE_TRANSPORTADORA"),
    Cab(50, 30, "QUANTIDADE_VOLUMES"),
    Cab(50, 46, "ESPECIE_VOLUMES"),
    Cab(50, 102, "PESO_BRUTO").M("#,##0.000").PE(9),
    Cab(50, 119, "PESO_LIQUIDO").M("#,##0.000").PE(9),
    Val(53, 78, "POSTO_FISCAL"),
    Val(64, 124, "NUMERO_TEXTO"),
};

constexpr TCampo kAsteriscos[] = {
    Lit(41, 24, "******"),
    Lit(41, 52, "******"),
    Lit(41, 72, "******"),
    Lit(41, 94, "******"),
    Lit(41, 114, "******"),
    Lit(43, 24, "******"),
    Lit(43, 52, "******"),
    Lit(43, 94, "******"),
    Lit(43, 114, "******"),
    Lit(46, 24, "****************"),
    Lit(46, 109, "***"),
    Lit(46, 114, "********"),
    Lit(48, 24, "****************"),
    Lit(48, 81, "*******"),
    Lit(48, 114, "*********"),
    Lit(50, 30, "***"),
    Lit(50, 46, "*****"),
    Lit(50, 64, "DIVERSAS"),
    Lit(50, 102, "*******"),
    Lit(50, 119, "*******"),
    Val(53, 78, "POSTO_FISCAL"),
    Val(64, 124, "NUMERO_TEXTO"),
};

std::string Aliquota(const TRegistro& item, const char* coluna, const char* nula) {
  return item.Nulo(coluna) ? rtl::FormatFloat(nula, 0)
                           : rtl::FormatFloat("0%", item.Numero(coluna));
}

void Prepara(TContexto& ctx, const char* nulaIcms) {
  ConfereItensDevolucao(ctx);
  const TRegistro& cab = ctx.Cabecalho;
  for (TRegistro& item : ctx.Itens) {
    item.Define("VALOR_TOTAL_PRODUTO",
                rtl::Variant(item.Numero("QUANTIDADE") * item.Numero("VALOR_UNITARIO")));
    item.Define("ALIQUOTA_TEXTO", rtl::Variant(Aliquota(item, "ALIQUOTA_ICMS", nulaIcms)));
    item.Define("ALIQUOTA_IPI_TEXTO", rtl::Variant(Aliquota(item, "ALIQUOTA_IPI", "##%")));
    std::string obs = Trecho(TextoEmUmaLinha(item.Texto("OBSERVACAO")), 1, 80);
    item.Define("OBSERVACAO", obs.empty() ? rtl::Variant() : rtl::Variant(obs));
  }
  std::string obs = TextoEmUmaLinha(cab.Texto("OBSERVACAO"));
  ctx.Valores["OBSERVACAO_1"] = Trecho(obs, 1, 80);
  ctx.Valores["OBSERVACAO_2"] = Trecho(obs, 81, 80);
  ctx.Valores["OBSERVACAO_3"] = Trecho(obs, 161, 80);
  ctx.Valores["TEM_OBSERVACAO"] = obs.empty() ? "N" : "S";
  std::string cep = cab.Texto("CEP_CLIENTE");
  ctx.Valores["CEP_FORMATADO"] = Trecho(cep, 1, 5) + "-" + Trecho(cep, 6, 3);
  ctx.Valores["POSTO_FISCAL"] =
      "CODIGO DO POSTO FISCAL: " + TextoInstalacao("POSTO_FISCAL_LURVANE");
}

TTransporteDevolucao Transporte(std::span<const TCampo> itens) {
  TTransporteDevolucao t;
  t.LinhaAntes = 18;
  t.Orcamento = 19;
  t.UmaFolha = 20;
  t.AcimaDaObservacao = 17;  // lines 19 to 35
  t.ColunaDeTransporte = 32;
  t.ColunaObservacao = 33;
  t.ColunaATransportar = 32;
  t.Asteriscos = kAsteriscos;
  t.Seguinte = kSeguinte;
  t.Itens = itens;
  return t;
}

TLayout Monta(const char* nome, bool novo) {
  TLayout l;
  l.Nome = nome;
  l.Linhas = 68;
  // The form runs to column 137, as the outbound Lurvane forms do: 80 columns would cut
  // every box right of the middle off.
  l.Colunas = 140;
  l.Lpp = print::Oito;
  l.Pitch = print::S17cpp;
  l.DefineSpooler = false;
  l.Portao = TPortao::Nenhum;
  l.Job = TJob::PorExecucao;
  l.Canal = TCanal::Host;
  l.Cabecalho = kCabecalho;
  l.Primeira = kPrimeira;
  l.Rodape = kRodape;
  if (novo) {
    l.Prepara = [](TContexto& ctx) { Prepara(ctx, "##%"); };
    l.Corpo = [](TContexto& ctx) {
      static const TTransporteDevolucao t = Transporte(kItemNovo);
      CorpoTransporteDevolucao(ctx, t);
    };
  } else {
    l.Prepara = [](TContexto& ctx) { Prepara(ctx, "###%"); };
    l.Corpo = [](TContexto& ctx) {
      static const TTransporteDevolucao t = Transporte(kItemLurvane);
      CorpoTransporteDevolucao(ctx, t);
    };
  }
  return l;
}

TFormaDevolucao Forma(const TLayout& l) {
  TFormaDevolucao f;
  f.Layout = &l;
  f.Numeracao = TNumeracaoDevolucao::TravaSeisDigitos;
  f.Guarda = TGuardaDevolucao::EntradaNemImpressaNemCancelada;
  f.Itens = TItensDevolucao::Simples;
  f.Endereco = Endereco;
  return f;
}

}  // namespace

const TFormaDevolucao& FormaDevolucaoLurvane() {
  static const TLayout l = Monta("Lurvane (devolução)", false);
  static const TFormaDevolucao f = Forma(l);
  return f;
}
const TFormaDevolucao& FormaDevolucaoLurvaneNovo() {
  static const TLayout l = Monta("Lurvane novo (devolução)", true);
  static const TFormaDevolucao f = Forma(l);
  return f;
}

}  // namespace impressao

void ImprimeNotaDevolucaoLurvane(TF_Devolucao_Nota_Saida* janela, print::TRDprint* rd) {
  impressao::ImprimeNotaDevolucao(janela, rd, impressao::FormaDevolucaoLurvane());
}
void ImprimeNotaDevolucaoLurvaneNovo(TF_Devolucao_Nota_Saida* janela, print::TRDprint* rd) {
  impressao::ImprimeNotaDevolucao(janela, rd, impressao::FormaDevolucaoLurvaneNovo());
}
