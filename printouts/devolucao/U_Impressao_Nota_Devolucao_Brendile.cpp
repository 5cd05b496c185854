// The Brendil firm's return form: 66 lines of 140 columns at 12 characters per inch, printed at
// once under the inbound note's own number, the rural property chosen in the window as the
// address. Items carry over 18 lines a sheet (17 once brought forward); up to four referenced
// invoices print under the volumes; the return is marked printed, no number stored.
#include "frame/routines/Rotinas.h"
#include "platform/data/DBTables.h"
#include "platform/rtl/SysUtils.h"
#include "printouts/devolucao/Devolucao.h"
#include "printouts/devolucao/DevolucaoRunegatTormax.h"

namespace impressao {

namespace {

constexpr const char* kMoeda = "###,###,##0.00";
constexpr const char* kEstrelas = "******";

constexpr TCampo kCabecalho[] = {
    Lit(2, 109, "X"),
    Val(3, 124, "NUMERO_TEXTO"),
    Cab(7, 2, "DESCRICAO_NATUREZA_OPERACAO").C(25),
    Cab(7, 47, "CODIGO_NATUREZA_OPERACAO"),
    Cab(10, 2, "RAZAO_SOCIAL_CLIENTE"),
    Val(10, 90, "DOCUMENTO"),
    Cab(10, 125, "DATA_EMISSAO"),
    Cab(12, 2, "ENDERECO_CLIENTE"),
    Cab(12, 65, "BAIRRO_CLIENTE"),
    Cab(12, 104, "CEP_CLIENTE"),
    Cab(12, 125, "DATA_ENTRADA").C(10),
    Cab(14, 2, "CIDADE_CLIENTE"),
    Cab(14, 84, "UF_CLIENTE"),
    Cab(14, 90, "INSCRICAO_ESTADUAL_CLIENTE"),
};
// The time box: the server's time on the first sheet, the entry's on the others.
constexpr TCampo kPrimeira[] = {Cab(14, 126, "HORA_ENTRADA")};
constexpr TCampo kSeguinte[] = {Cab(14, 126, "DATA_ENTRADA").C(12, 8)};

constexpr TCampo kItem[] = {
    Item(1, "CODIGO_PRODUTO").PE(8),
    Item(10, "DESCRICAO_PRODUTO").C(50),
    Item(62, "CLASSIFICACAO_FISCAL"),
    Item(67, "CODIGO_SITUACAO_TRIBUTARIA"),
    Item(74, "CODIGO_UNIDADE_MEDIDA"),
    Item(84, "QUANTIDADE").M("##0.000#").PE(10),
    Item(95, "VALOR_UNITARIO").M(kMoeda).PE(10),
    Item(115, "VALOR_TOTAL_PRODUTO").M(kMoeda).PE(11),
    Item(132, "ALIQUOTA_TEXTO").PE(5),
};

constexpr TCampo kRodape[] = {
    Val(36, 30, "OBSERVACAO_1"),
    Val(37, 30, "OBSERVACAO_2"),
    Val(38, 30, "OBSERVACAO_3"),
    Cab(42, 10, "BASE_ICMS").M(kMoeda).PE(15),
    Cab(42, 35, "IMPOSTO_ICMS").M(kMoeda).PE(15),
    Lit(42, 72, "0,00"),
    Lit(42, 99, "0,00"),
    Cab(42, 114, "TOTAL_PRODUTOS").M(kMoeda).PE(21),
    Cab(44, 10, "FRETE").M(kMoeda).PE(15),
    Lit(44, 72, "0,00"),
    Cab(44, 91, "VALOR_TOTAL_IPI").M(kMoeda).PE(15),
    Cab(44, 114, "VALOR_TOTAL").M(kMoeda).PE(21),
    Cab(47, 2, "RAZAO_SOCIAL_TRANSPORTADORA"),
    Cab(47, 81, "TIPO_FRETE"),
    Cab(47, 85, "PLACA_VEICULO"),
    Cab(47, 107, "CGC_TRANSPORTADORA"),
    Cab(49, 2, "ENDERECO_TRANSPORTADORA"),
    Cab(49, 64, "CIDADE_TRANSPORTADORA"),
    Cab(49, 101, "UF_TRANSPORTADORA"),
    Cab(49, 107, "INSCRICAO_ESTADUAL_TRANSP"),
    Val(51, 4, "VOLUMES"),
    Cab(51, 21, "ESPECIE_VOLUMES"),
    Cab(51, 103, "PESO_BRUTO").M("#,##0.000").PE(9),
    Cab(51, 126, "PESO_LIQUIDO").M("#,##0.000").PE(9),
    Val(62, 124, "NUMERO_TEXTO"),
};

constexpr TCampo kAsteriscos[] = {
    Lit(42, 14, kEstrelas),
    Lit(42, 40, kEstrelas),
    Lit(42, 63, kEstrelas),
    Lit(42, 93, kEstrelas),
    Lit(42, 123, kEstrelas),
    Lit(44, 14, kEstrelas),
    Lit(44, 40, kEstrelas),
    Lit(44, 63, kEstrelas),
    Lit(44, 93, kEstrelas),
    Lit(44, 123, kEstrelas),
    Lit(47, 6, "****************"),
    Lit(47, 82, "***"),
    Lit(47, 87, "********"),
    Lit(47, 102, "***"),
    Lit(47, 114, "********"),
    Lit(49, 6, "****************"),
    Lit(49, 65, "****************"),
    Lit(49, 102, "***"),
    Lit(49, 114, "*********"),
    Lit(51, 6, "***"),
    Lit(51, 28, "*****"),
    Lit(51, 103, "*******"),
    Lit(51, 127, "*******"),
    Val(63, 124, "NUMERO_TEXTO"),
};

const char* const kVolumes =
    "SELECT SUM(NS.QUANTIDADE_VOLUMES) VOLUMES\n"
    "  FROM ZELTA_MAT.NOTA_SAIDA NS, ZELTA_VEN.DEVOLUCAO_CLIENTE_NOTA DCN\n"
    " WHERE DCN.ID_DEVOLUCAO_CLIENTE = :ID_DEVOLUCAO_CLIENTE\n"
    "   AND NS.SEQUENCIAL_NOTA_SAIDA = DCN.SEQUENCIAL_NOTA_SAIDA";

void Prepara(TContexto& ctx) {
  ConfereItensDevolucao(ctx);
  TRegistro& cab = ctx.Cabecalho;
  cab.Define("RAZAO_SOCIAL_CLIENTE", cab.Valor("NOME_CLIENTE"));
  ctx.Valores["DOCUMENTO"] = CortaDocumento(cab.Texto("CGC_CADASTRO"), cab.Texto("TIPO_PESSOA"));
  for (TRegistro& item : ctx.Itens) {
    item.Define("VALOR_TOTAL_PRODUTO",
                rtl::Variant(item.Numero("QUANTIDADE") * item.Numero("VALOR_UNITARIO")));
    item.Define("ALIQUOTA_TEXTO",
                rtl::Variant(item.Nulo("ALIQUOTA_ICMS")
                                 ? rtl::FormatFloat("###%", 0)
                                 : rtl::FormatFloat("0%", item.Numero("ALIQUOTA_ICMS"))));
    std::string obs = Trecho(TextoEmUmaLinha(item.Texto("OBSERVACAO")), 1, 80);
    item.Define("OBSERVACAO", obs.empty() ? rtl::Variant() : rtl::Variant(obs));
  }
  std::string obs = TextoEmUmaLinha(cab.Texto("OBSERVACAO"));
  ctx.Valores["OBSERVACAO_1"] = Trecho(obs, 1, 80);
  ctx.Valores["OBSERVACAO_2"] = Trecho(obs, 81, 80);
  ctx.Valores["OBSERVACAO_3"] = Trecho(obs, 161, 80);
  ctx.Valores["VOLUMES"] =
      Escalar(ctx, kVolumes, "ID_DEVOLUCAO_CLIENTE", cab.Valor("ID_DEVOLUCAO_CLIENTE"));
}

TTransporteDevolucao Transporte() {
  TTransporteDevolucao t;
  t.LinhaAntes = 20;
  t.Orcamento = 18;
  t.UmaFolha = 17;
  t.AcimaDaObservacao = 15;  // lines 21 to 35
  t.ColunaDeTransporte = 10;
  t.ColunaObservacao = 15;
  t.ColunaATransportar = 28;
  t.Asteriscos = kAsteriscos;
  t.Seguinte = kSeguinte;
  t.Itens = kItem;
  return t;
}

TLayout Monta() {
  TLayout l;
  l.Nome = "Brendile (devolução)";
  l.Linhas = 66;
  l.Colunas = 140;
  l.Lpp = print::Seis;
  l.Pitch = print::S12cpp;
  l.DefineSpooler = false;
  l.Portao = TPortao::Nenhum;
  l.Job = TJob::PorExecucao;
  l.Canal = TCanal::Host;
  l.Cabecalho = kCabecalho;
  l.Primeira = kPrimeira;
  l.Rodape = kRodape;
  l.Prepara = Prepara;
  l.Corpo = [](TContexto& ctx) {
    static const TTransporteDevolucao t = Transporte();
    CorpoTransporteDevolucao(ctx, t);
  };
  // Up to four referenced invoices under their heading.
  l.Fecha = [](TContexto& ctx) { ReferenciasDevolucao(ctx, 53, 57, 23); };
  return l;
}

TFormaDevolucao MontaForma() {
  static const TLayout l = Monta();
  TFormaDevolucao f;
  f.Layout = &l;
  f.Numeracao = TNumeracaoDevolucao::Entrada;
  f.Guarda = TGuardaDevolucao::EntradaNemImpressaNemCancelada;
  f.Itens = TItensDevolucao::Simples;
  f.SoMarca = true;
  return f;
}

}  // namespace

const TFormaDevolucao& FormaDevolucaoBrendile() {
  static const TFormaDevolucao f = MontaForma();
  return f;
}

}  // namespace impressao

void ImprimeNotaDevolucaoBrendile(TF_Devolucao_Nota_Saida* janela, print::TRDprint* rd) {
  impressao::ImprimeNotaDevolucao(janela, rd, impressao::FormaDevolucaoBrendile());
}
