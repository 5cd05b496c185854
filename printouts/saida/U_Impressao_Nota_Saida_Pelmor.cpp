// Pelmor's form: 100 lines of 165 columns at 20 characters per inch and 8
// lines per inch, one job per invoice, the frame's numbering with the titles
// renumbered, twenty lines of item area, the load's driver in the carrier
// block and the fiscal-price list at the foot.
#include <string>

#include "frame/routines/Rotinas.h"
#include "platform/rtl/SysUtils.h"
#include "printouts/saida/Layouts.h"

namespace impressao {

namespace {

constexpr const char* kMoeda = "###,###,##0.00";

constexpr const char* kMotorista =
    "SELECT /*PRG#8163*/ R.SEQUENCIAL_ROMANEIO, R.CODIGO_MOTORISTA,\n"
    "       F.NOME NOME_MOTORISTA, E.CPF_CNPJ, E.TIPO_ENTIDADE\n"
    "  FROM ZELTA_VEN.ROMANEIO R, ZELTA_RH.FUNCIONARIO F, ZELTA_VEN.ENTIDADE E\n"
    " WHERE R.CODIGO_MOTORISTA = F.CODIGO_FUNCIONARIO\n"
    "   AND R.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO\n"
    "   AND F.ID_ENTIDADE = E.ID_ENTIDADE";

constexpr TCampo kProduto[] = {
    Item(10, "CODIGO_PRODUTO").M("#######").D(7),
    Item(20, "DESCRICAO").C(45),
    Item(79, "QUANTIDADE").M("00#.###").D(7).SeItem(TCondicao::NaoZero, "QUANTIDADE"),
    Item(91, "CODIGO_SITUACAO_TRIBUTARIA"),
    Item(98, "CODIGO_UNIDADE_MEDIDA").C(3),
    Item(109, "PESO_LIQUIDO").M("#####.00").D(7),
    Item(115, "VALOR_UNITARIO").M(kMoeda).D(10),
    Item(143, "TOTAL_ITEM").M(kMoeda).D(10),
    Item(156, "ALIQUOTA_ICMS").M("#0.0").SeValor(false, "SUFRAMA"),
};

constexpr TCampo kTexto[] = {
    Item(20, "DESCRICAO").C(40).SeItem(TCondicao::Diferente, "DESCRICAO", "."),
    Item(145, "TOTAL_ITEM").M(kMoeda).D(10).SeItem(TCondicao::Positivo, "TOTAL_ITEM"),
};

constexpr TCampo kObservacaoFim[] = {
    Item(145, "DESCONTO_SUFRAMA").M(kMoeda).D(10).SeItem(TCondicao::NaoZero, "DESCONTO_SUFRAMA"),
};

constexpr TCampo kCabecalho[] = {
    Val(7, 106, "NUMERO").F(print::expandido),
    Cab(13, 12, "DESCRICAO_NATUREZA_OPERACAO").C(40),
    Val(13, 58, "CFOP"),
    Cab(17, 12, "NOME_CLIENTE"),
    Val(17, 110, "DOCUMENTO_E"),
    Cab(17, 149, "DATA_EMISSAO"),
    Cab(19, 12, "ENDERECO_CLIENTE"),
    Cab(19, 86, "BAIRRO_CLIENTE"),
    Cab(19, 120, "CEP_CLIENTE"),
    Cab(19, 149, "DATA_SAIDA"),
    Cab(22, 12, "CIDADE_CLIENTE"),
    Cab(22, 66, "FONE_CLIENTE"),
    Cab(22, 97, "UF_CLIENTE"),
    Val(22, 104, "INSCRICAO_E"),
};

constexpr TCampo kRodape[] = {
    Cab(60, 23, "BASE_ICMS").M(kMoeda),
    Cab(60, 52, "IMPOSTO_ICMS").M(kMoeda),
    Cab(60, 83, "BASE_ICMS_SUBSTITUICAO").M(kMoeda),
    Cab(60, 111, "IMPOSTO_ICMS_SUBSTITUICAO").M(kMoeda),
    Cab(60, 141, "TOTAL_PRODUTOS").M(kMoeda),
    Val(63, 23, "FRETE_CAIXA"),
    Lit(63, 52, "0,00"),
    Cab(63, 83, "DESPESAS_ACESSORIAS").M(kMoeda),
    Cab(63, 111, "VALOR_TOTAL_IPI").M(kMoeda),
    Cab(63, 141, "VALOR_TOTAL").M(kMoeda),
    Val(67, 12, "NOME_MOTORISTA"),
    Cab(67, 99, "TIPO_FRETE"),
    Cab(67, 104, "PLACA_VEICULO").F(print::comp12),
    Val(67, 133, "DOCUMENTO_MOTORISTA"),
    Cab(72, 15, "QUANTIDADE_VOLUMES").SeCab(TCondicao::NaoZero, "QUANTIDADE_VOLUMES"),
    Cab(72, 45, "ESPECIE_VOLUMES"),
    Cab(72, 125, "PESO_BRUTO").M("###.00"),
    Cab(72, 145, "PESO_LIQUIDO").M("###.00"),
    Val(76, 10, "PEDIDO_NO"),
};

// The first four titles: the number on line 25, the due date on 27, the value on 28.
constexpr TSlotTitulo kTitulos[] = {
    {25, 59, 59, 59}, {25, 85, 85, 85}, {25, 113, 113, 113}, {25, 139, 139, 139}};

// The list of up to twelve products under its heading, six to a column; the
// SUFRAMA line takes the list's place, which a valid registration leaves free.
constexpr TPauta kPauta{79, 79, 85, 79, 12, 21, 24};
constexpr int kLinhaSuframa = 78;

// The load's driver: the name and the entity's document by its kind.
void Prepara(TContexto& ctx) {
  auto r =
      Linhas(ctx, kMotorista, "SEQUENCIAL_ROMANEIO", ctx.Cabecalho.Valor("SEQUENCIAL_ROMANEIO"));
  if (r.empty()) return;
  ctx.Valores["NOME_MOTORISTA"] = r[0].Texto("NOME_MOTORISTA");
  ctx.Valores["DOCUMENTO_MOTORISTA"] =
      CortaDocumento(r[0].Texto("CPF_CNPJ"), r[0].Texto("TIPO_ENTIDADE") == "J" ? "J" : "F");
}

void Fecha(TContexto& ctx) {
  const TRegistro& cab = ctx.Cabecalho;
  if (ctx.Valor("SUFRAMA") == "S") {
    ctx.Imp(kLinhaSuframa, 12, "CADASTRO SUFRAMA Nº " + cab.Texto("SUFRAMA"));
    return;
  }
  if (cab.Texto("UF_CLIENTE").empty()) return;
  ListaPauta(ctx, kPauta);
}

TLayout Monta() {
  TLayout l;
  l.Nome = "Pelmor";
  l.Impressora = 0;
  l.Linhas = 100;
  l.Colunas = 165;
  l.Lpp = print::Oito;
  l.Pitch = print::S20cpp;
  l.Portao = TPortao::Setup;
  l.Job = TJob::PorDocumento;
  l.Itens = TLayout::TItens::Frig;
  l.Numeracao = TNumeracao::Trava;
  l.Gravacao = TGravacao::AtualizaNotaC;
  l.Guarda = TGuarda::NaoImpressa;
  l.Cabecalho = kCabecalho;
  l.Rodape = kRodape;
  l.Titulos.Slots = kTitulos;
  l.Titulos.LarguraValor = 20;
  l.Titulos.LarguraTexto = 20;
  l.Titulos.LinhaVencimento = 27;
  l.Titulos.LinhaValor = 28;
  l.RegrasItens.Produto = kProduto;
  l.RegrasItens.Texto = kTexto;
  l.RegrasItens.ColunaObs = 20;
  l.RegrasItens.ObservacaoFim = kObservacaoFim;
  l.Cauda.AvancoAposItens = 1;
  l.Cauda.ObsLargura = 133;
  l.Cauda.ObsPecasMax = 3;
  l.Cauda.ObsColuna = 20;
  l.Area.Modo = TModoArea::Limite;
  l.Area.LinhaAntes = 33;
  l.Area.Limite = 20;
  l.Prepara = Prepara;
  l.Fecha = Fecha;
  return l;
}

}  // namespace

const TLayout& LayoutPelmor() {
  static const TLayout l = Monta();
  return l;
}

}  // namespace impressao

void ImprimeNotaSaidaPelmor(TF_Nota_Faturada*& janela) {
  impressao::ImprimeNotaSaida(*janela, impressao::LayoutPelmor());
}
