// Dolmars's service-invoice form for the host: 64 lines of 165 columns at 8
// lines per inch, all invoices in one job; items on lines 22 to 45 of each sheet.
#include "frame/routines/Rotinas.h"
#include "platform/rtl/SysUtils.h"
#include "printouts/saida/Layouts.h"

namespace impressao {

namespace {

constexpr const char* kMoeda = "###,###,##0.00";

constexpr TCampo kCabecalho[] = {
    Cab(13, 2, "DESCRICAO_NATUREZA_OPERACAO").PD(30),
    Cab(13, 42, "CODIGO_NATUREZA_OPERACAO"),
    Val(13, 60, "EMISSAO"),
    Cab(13, 140, "NOTA_SAIDA").F(print::comp17),
    Cab(16, 13, "NOME_CLIENTE"),
    Cab(17, 13, "ENDERECO_CLIENTE"),
    Cab(17, 100, "CIDADE_CLIENTE"),
    Cab(17, 150, "UF_CLIENTE"),
    Val(18, 13, "DOCUMENTO"),
    Cab(18, 75, "INSCRICAO_ESTADUAL_CLIENTE"),
};

constexpr TCampo kProduto[] = {
    Item(1, "CODIGO_PRODUTO").PE(7),
    Item(20, "QUANTIDADE").M("00#.###").PE(7).SeItem(TCondicao::NaoZero, "QUANTIDADE"),
};

constexpr TCampo kProdutoFim[] = {
    Item(124, "VALOR_UNITARIO").M(kMoeda).PE(10),
    Item(150, "VALOR_TOTAL").M(kMoeda).PE(10),
};

constexpr TCampo kTributos[] = {
    Cab(0, 30, "TRIB_BASE_CALCULO").M(kMoeda).PE(7),
    Cab(0, 48, "TRIB_ALIQUOTA").M("00#.###").PE(7),
    Cab(0, 79, "TRIB_IMPOSTO_DEBITADO").M(kMoeda).PE(10),
    Cab(0, 150, "VALOR_TOTAL").M(kMoeda).PE(10),
};

void Prepara(TContexto& ctx) {
  const TRegistro& cab = ctx.Cabecalho;
  ctx.Valores["DOCUMENTO"] = CortaDocumento(cab.Texto("CNPJ_CLIENTE"), cab.Texto("TIPO_PESSOA"));
  ctx.Valores["EMISSAO"] =
      cab.Nulo("DATA_EMISSAO")
          ? ""
          : rtl::FormatDateTime("dd/mm/yyyy", cab.Valor("DATA_EMISSAO").AsDateTime());
}

// The body observation from line 47, then the tax line on line 54 (or below
// the observation when it runs further). Each 140-character piece starts a
// line of its own, so no piece prints over another.
void Fecha(TContexto& ctx) {
  int linha = std::max(ctx.Linha, 46);
  const TRegistro& cab = ctx.Cabecalho;
  if (!cab.Nulo("OBSERVACOES_CORPO")) {
    for (const std::string& peca : Pecas(cab.Texto("OBSERVACOES_CORPO"), 140, 3)) {
      std::string t = SubstituiTexto(RemoveAcentos(peca), "\n", "");
      size_t de = 0;
      for (;;) {
        size_t cr = t.find('\r', de);
        ctx.Imp(++linha, 2, t.substr(de, cr == std::string::npos ? std::string::npos : cr - de));
        if (cr == std::string::npos) break;
        de = cr + 1;
      }
    }
  }
  linha = std::max(linha + 1, 54);
  for (const TCampo& c : kTributos) {
    std::string t = rtl::FormatFloat(c.Mascara, cab.Numero(c.Nome));
    ctx.Imp(linha, c.Coluna, PreencheEsquerda(t, c.Largura));
  }
}

TLayout Monta() {
  TLayout l;
  l.Nome = "Dolmars (serviço)";
  l.Linhas = 64;
  l.Colunas = 165;
  l.Lpp = print::Oito;
  l.Pitch = print::S20cpp;
  l.Canal = TCanal::Host;
  l.Job = TJob::PorExecucao;
  l.Numeracao = TNumeracao::ProprioNumero;
  l.Gravacao = TGravacao::MarcaNFe;
  l.Guarda = TGuarda::Sempre;
  l.Cabecalho = kCabecalho;
  l.RegrasItens.ColunaProduto = nullptr;
  l.RegrasItens.Produto = kProduto;
  l.RegrasItens.ColunaPecas = "DESCRICAO";
  l.RegrasItens.PecaColuna = 31;
  l.RegrasItens.PecaLargura = 84;
  l.RegrasItens.PecasMax = 4;
  l.RegrasItens.ProdutoFim = kProdutoFim;
  l.Area.Modo = TModoArea::Folhas;
  l.Area.LinhaAntes = 21;
  l.Area.UltimaLinha = 45;
  l.Prepara = Prepara;
  l.Fecha = Fecha;
  return l;
}

}  // namespace

const TLayout& LayoutDolmarsServico() {
  static const TLayout l = Monta();
  return l;
}

}  // namespace impressao

void ImprimeNotaSaidaAvulsaServicoDolmars(TF_Nota_Servico* janela, print::TRDprint* rd) {
  impressao::ImprimeNotaServico(*janela, *rd, impressao::LayoutDolmarsServico());
}
