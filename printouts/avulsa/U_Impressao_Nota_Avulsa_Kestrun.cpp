// The Kestrun standalone-invoice form: 66 lines of 96 columns at 12
// characters per inch after the host window's print dialog, fourteen item
// lines on the first sheet and thirteen on each further one with the running
// total carried, and the number taken under the lock when the form control
// is off, never one whose six printed digits read 000000.
#include "frame/routines/Rotinas.h"
#include "platform/rtl/SysUtils.h"
#include "printouts/NotaAvulsa.h"

namespace impressao {

namespace {

constexpr const char* kMoeda = "###,###,##0.00";
constexpr TFonte N = print::normal;
constexpr TFonte C12 = print::comp12;

// The number: its last six digits in the default font when it is longer,
// else "000000" in the normal one.
constexpr TCampo Numero(int linha, int coluna) {
  return Val(linha, coluna, "NUMERO6").F(N).SeValor(false, "NUMERO_LONGO");
}
constexpr TCampo NumeroLongo(int linha, int coluna) {
  return Val(linha, coluna, "NUMERO6").SeValor(true, "NUMERO_LONGO");
}

constexpr TCampo kCabecalho[] = {
    Lit(3, 60, "XX").F(N),
    Numero(3, 86),
    NumeroLongo(3, 86),
    Val(8, 2, "NATUREZA").F(N),
    Cab(8, 30, "CODIGO_NATUREZA_OPERACAO").F(N),
    Val(11, 2, "NOME_KESTRUN").F(N),
    Val(11, 62, "DOCUMENTO").F(N),
    Cab(11, 85, "DATA_EMISSAO").F(N),
    Cab(13, 2, "ENDERECO_CLIENTE").F(N),
    Cab(13, 53, "BAIRRO_CLIENTE").F(N),
    Cab(13, 73, "CEP_CLIENTE").F(N),
    Cab(13, 85, "DATA_SAIDA").F(N),
    Val(14, 86, "HORA"),
    Cab(15, 2, "CIDADE_CLIENTE").F(N),
    Cab(15, 38, "FONE_CLIENTE").F(N),
    Cab(15, 57, "UF_CLIENTE").F(N),
    Val(15, 62, "INSCRICAO").F(N),
};

constexpr TCampo kItem[] = {
    Item(1, "CODIGO_PRODUTO").M("#####").D(5).F(C12),
    Item(51, "CODIGO_SITUACAO_TRIBUTARIA").F(C12),
    Item(55, "CODIGO_UNIDADE_MEDIDA").C(3).F(C12),
    Item(57, "QUANTIDADE").M("00#.###").D(7).F(C12),
    Item(65, "PESO").M("#####.00").D(6).F(C12),
    Item(72, "VALOR_UNITARIO").M("###,##0.00").D(8).F(C12),
    Item(83, "VALOR_TOTAL").M(kMoeda).D(10).F(C12),
    Item(94, "ICMS").M("#0").F(C12),
};

// The boxes of a sheet carried over, and the number at its foot.
constexpr TCampo kContinua[] = {
    Lit(41, 8, "******"),  Lit(41, 24, "******"), Lit(41, 50, "******"),
    Lit(41, 70, "******"), Lit(41, 82, "******"), Lit(43, 8, "******"),
    Lit(43, 24, "******"), Lit(43, 50, "******"), Lit(43, 70, "******"),
    Lit(43, 82, "******"), Lit(46, 2, "****************"), Lit(46, 56, "**"),
    Lit(46, 59, "********"), Lit(46, 75, "********"), Lit(48, 2, "****************"),
    Lit(48, 48, "****************"), Lit(48, 71, "***"), Lit(48, 75, "*********"),
    Lit(50, 10, "***"),    Lit(50, 20, "*****"),  Lit(50, 67, "*******"),
    Lit(50, 84, "*******"), Numero(61, 86),       NumeroLongo(61, 86),
};

constexpr TCampo kRodape[] = {
    Cab(41, 8, "BASE_ICMS").M(kMoeda).F(N),
    Cab(41, 24, "IMPOSTO_ICMS").M(kMoeda).F(N),
    Lit(41, 50, "0,00").F(N),
    Lit(41, 70, "0,00").F(N),
    Cab(41, 82, "TOTAL_PRODUTOS").M(kMoeda).F(N),
    Cab(43, 8, "FRETE").M(kMoeda).F(N),
    Lit(43, 24, "0,00").F(N),
    Cab(43, 50, "DESPESAS_ACESSORIAS").M(kMoeda).F(N),
    Cab(43, 70, "VALOR_TOTAL_IPI").M(kMoeda).F(N),
    Cab(43, 82, "VALOR_TOTAL").M(kMoeda).F(N),
    Cab(46, 2, "RAZAO_SOCIAL_TRANSPORTADORA").F(N),
    Cab(46, 56, "TIPO_FRETE").F(N),
    Cab(46, 59, "PLACA_VEICULO").F(N),
    Cab(46, 75, "CGC_TRANSPORTADORA").F(N),
    Cab(48, 2, "ENDERECO_TRANSPORTADORA").F(N),
    Cab(48, 48, "CIDADE_TRANSPORTADORA").C(18).F(N),
    Cab(48, 71, "UF_TRANSPORTADORA").F(N),
    Cab(48, 75, "INSCRICAO_ESTADUAL_TRANSP").F(N),
    Cab(50, 10, "QUANTIDADE_VOLUMES").F(N),
    Cab(50, 20, "ESPECIE_VOLUMES").F(N),
    Cab(50, 67, "PESO_BRUTO").M("###.000").F(N),
    Cab(50, 84, "PESO_LIQUIDO").M("###.000").F(N),
    Numero(61, 86),
    NumeroLongo(61, 86),
};

void Prepara(TContexto& ctx) { PreparaGrupoKestrun(ctx, true); }

void Corpo(TContexto& ctx) {
  TFolhasContadas f;
  f.Itens = kItem;
  f.LinhaInicial = 19;
  f.LinhaSeguinte = 18;
  f.ColunaDescricao = 7;
  f.LarguraDescricao = 40;
  f.PecasDescricao = 5;
  f.FonteDescricao = C12;
  f.Continua = kContinua;
  f.QuebraSemOrcamento = true;
  CorpoFolhasContadas(ctx, f);
}

void Fecha(TContexto& ctx) { ObservacoesGrupoKestrun(ctx, 34, 53, 1, C12); }

TLayout Monta() {
  TLayout l = LayoutGrupoKestrun("Kestrun (nota avulsa)", 96, TNumeracao::TravaSemZeros);
  l.Cabecalho = kCabecalho;
  l.Rodape = kRodape;
  l.Prepara = Prepara;
  l.Corpo = Corpo;
  l.Fecha = Fecha;
  return l;
}

}  // namespace

void PreparaGrupoKestrun(TContexto& ctx, bool naturezaComCodigo) {
  const TRegistro& cab = ctx.Cabecalho;
  auto& v = ctx.Valores;
  v["NATUREZA"] = naturezaComCodigo
                      ? Trecho(cab.Texto("CODIGO_NATUREZA_OPERACAO") + "-" +
                                   cab.Texto("DESCRICAO_NATUREZA_OPERACAO"),
                               1, 25)
                      : Trecho(cab.Texto("DESCRICAO_NATUREZA_OPERACAO"), 1, 28);
  // The client's name alone, without the code the common query puts before it.
  std::string nome = cab.Texto("NOME_CLIENTE");
  size_t traco = nome.find(" - ");
  v["NOME_KESTRUN"] = traco == std::string::npos ? nome : nome.substr(traco + 3);
  v["HORA"] = Trecho(Escalar(ctx, "SELECT TO_CHAR(SYSDATE, 'HH24:MI:SS') FROM DUAL"), 1, 5);
  v["INSCRICAO"] = InscricaoFormatada(ctx);
}

// The body observation at column 7, 90 characters a line, and the additional
// data, 42 a line, four lines each at most.
void ObservacoesGrupoKestrun(TContexto& ctx, int linhaCorpo, int linhaAdicionais,
                             int colunaAdicionais, TFonte fonteAdicionais) {
  const TRegistro& cab = ctx.Cabecalho;
  auto corpo = Pecas(TextoEmUmaLinha(cab.Texto("OBSERVACOES_CORPO")), 90, 4);
  for (size_t k = 0; k < corpo.size(); ++k)
    ctx.Imp(linhaCorpo + static_cast<int>(k), 7, corpo[k]);
  if (!cab.Nulo("OBSERVACOES_ADICIONAIS")) {
    auto pecas = Pecas(TextoEmUmaLinha(cab.Texto("OBSERVACOES_ADICIONAIS")), 42, 4);
    for (size_t k = 0; k < pecas.size(); ++k)
      ctx.Imp(linhaAdicionais + static_cast<int>(k), colunaAdicionais, pecas[k], fonteAdicionais);
  }
}

TLayout LayoutGrupoKestrun(const char* nome, int colunas, TNumeracao numeracao) {
  TLayout l;
  l.Nome = nome;
  l.Linhas = 66;
  l.Colunas = colunas;
  l.Lpp = print::Seis;  // as the host window has it
  l.Pitch = print::S12cpp;
  l.Portao = TPortao::DialogoImpressao;
  l.Job = TJob::PorExecucao;
  l.Canal = TCanal::Host;
  l.Numeracao = numeracao;
  l.Gravacao = TGravacao::MarcaImpressa;
  l.Guarda = TGuarda::NaoImpressa;
  return l;
}

const TLayout& LayoutAvulsaKestrun() {
  static const TLayout l = Monta();
  return l;
}

}  // namespace impressao

void ImprimeNotaAvulsaKestrun(TF_Nota_Avulsa* janela, print::TRDprint* rd) {
  impressao::ImprimeNotaAvulsa(janela, rd, impressao::LayoutAvulsaKestrun());
}
