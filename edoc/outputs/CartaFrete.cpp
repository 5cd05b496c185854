#include "edoc/outputs/CartaFrete.h"

#include <vector>

#include "edoc/outputs/ElementosRelatorio.h"

using namespace print;
using saidas::Dado;
using saidas::Linha;
using saidas::Moldura;
using saidas::Rotulo;

namespace {

constexpr double kAlturaParte = 90;  // mm: three parts fill the A4 page between the margins
constexpr double kLargura = 190;

const char* const kTitulosParte[] = {"ADIANTAMENTO DE FRETE", "MOTORISTA", "RODOVIARIO DE BENS"};

// The emitter's header of one part; its elements carry the part's suffix ("", "1", "2").
void Cabecalho(TReportBand& b, double y, const std::string& sufixo, const std::string& logo,
               int parte) {
  b.Add(saidas::Imagem("ppLogoEmpresa" + sufixo, 2, y + 2, 28, 16, logo));
  b.Add(Dado("EMITENTE_NOME", 32, y + 2, 100, 5, 10, true)).Name = "ppEmitenteNome" + sufixo;
  b.Add(Rotulo("ppRotuloCnpj" + sufixo, "CNPJ", 32, y + 7.5, 12, 4, 7, true));
  b.Add(Dado("EMITENTE_CNPJ", 44, y + 7.5, 40, 4, 7)).Name = "ppEmitenteCnpj" + sufixo;
  b.Add(Rotulo("ppRotuloIE" + sufixo, "Inscr. Estadual", 86, y + 7.5, 22, 4, 7, true));
  b.Add(Dado("EMITENTE_INSCRICAO_ESTADUAL", 108, y + 7.5, 30, 4, 7)).Name = "ppEmitenteIE" + sufixo;
  b.Add(Rotulo("ppRotuloEndereco" + sufixo, "Endereço", 32, y + 11.5, 14, 4, 7, true));
  b.Add(Dado("EMITENTE_LOGRADOURO_COMPLETO", 46, y + 11.5, 92, 4, 7)).Name =
      "ppEmitenteEndereco" + sufixo;
  b.Add(Rotulo("ppRotuloCep" + sufixo, "CEP", 32, y + 15.5, 8, 4, 7, true));
  b.Add(Dado("EMITENTE_CEP_COMPLETO", 40, y + 15.5, 98, 4, 7)).Name = "ppEmitenteCep" + sufixo;
  b.Add(Rotulo("ppTituloParte" + sufixo, kTitulosParte[parte], 140, y + 2, 48, 5, 9, true,
               TAlinhamento::Direita));
}

// The names of the header elements of every part, which the carrier setting hides.
std::vector<std::string> ElementosCabecalho() {
  std::vector<std::string> nomes;
  for (const char* sufixo : {"", "1", "2"})
    for (const char* base :
         {"ppLogoEmpresa", "ppEmitenteNome", "ppRotuloCnpj", "ppEmitenteCnpj", "ppRotuloIE",
          "ppEmitenteIE", "ppRotuloEndereco", "ppEmitenteEndereco", "ppRotuloCep",
          "ppEmitenteCep", "ppTituloParte"})
      nomes.push_back(std::string(base) + sufixo);
  return nomes;
}

void Valor(TReportBand& b, const std::string& rotulo, const std::string& campo, double x, double y) {
  b.Add(Moldura(x, y, 30, 9));
  b.Add(Rotulo("", rotulo, x + 1, y + 0.5, 28, 3.5, 6));
  b.Add(Dado(campo, x + 1, y + 4.2, 28, 4.5, 8, true, TAlinhamento::Direita));
}

void Parte(TReportBand& b, int parte, bool semValor, const std::string& logo) {
  const double y = parte * kAlturaParte;
  const std::string sufixo = parte == 0 ? "" : std::to_string(parte);
  b.Add(Moldura(0, y, kLargura, kAlturaParte - 4));
  Cabecalho(b, y, sufixo, logo, parte);
  if (parte == 0) {
    b.Add(Rotulo("pplblcontrato", "CARTA FRETE", 30, y + 20, 100, 7, 14, true,
                 TAlinhamento::Centro));
    b.Add(Rotulo("ppLabel278", "", 132, y + 21, 56, 6, 9, true, TAlinhamento::Direita));
  }
  const double d = y + 28;
  b.Add(Linha(0, d - 1, kLargura));
  b.Add(Rotulo("", "Carta Frete Nº", 2, d, 26, 4, 7, true));
  b.Add(Dado("NUMERO_CARTA_FRETE", 28, d, 40, 4, 8, true));
  b.Add(Rotulo("", "CT-e", 70, d, 10, 4, 7, true));
  b.Add(Dado("DOCUMENTO_CTE", 80, d, 40, 4, 8));
  b.Add(Rotulo("", "Emissão", 122, d, 14, 4, 7, true));
  b.Add(Dado("DATA_EMISSAO", 136, d, 24, 4, 8));
  b.Add(Rotulo("", "Viagem", 160, d, 12, 4, 7, true));
  b.Add(Dado("ID_CTE_VIAGEM", 172, d, 16, 4, 8));
  b.Add(Rotulo("", "Chave", 2, d + 5, 12, 4, 7, true));
  b.Add(Dado("CHAVE_ACESSO", 14, d + 5, 100, 4, 7));
  b.Add(Rotulo("", "CIOT", 122, d + 5, 10, 4, 7, true));
  b.Add(Dado("REGISTRO_CIOT", 132, d + 5, 56, 4, 8));
  b.Add(Rotulo("", "Contratado", 2, d + 10, 18, 4, 7, true));
  b.Add(Dado("SUBCONTRATADO_NOME", 20, d + 10, 100, 4, 8));
  b.Add(Rotulo("", "CPF/CNPJ", 122, d + 10, 16, 4, 7, true));
  b.Add(Dado("SUBCONTRATADO_CNPJ", 138, d + 10, 50, 4, 8));
  b.Add(Rotulo("", "Tomador", 2, d + 15, 18, 4, 7, true));
  b.Add(Dado("TOMADOR_NOME", 20, d + 15, 100, 4, 8));
  b.Add(Rotulo("", "CPF/CNPJ", 122, d + 15, 16, 4, 7, true));
  b.Add(Dado("TOMADOR_CNPJ", 138, d + 15, 50, 4, 8));
  const double v = d + 21;
  Valor(b, "Valor Subcontratação", "VALOR_SUBCONTRATACAO", 2, v);
  Valor(b, "Seguro", "VALOR_SEGURO", 33, v);
  Valor(b, "Pedágio", "VALOR_PEDAGIO", 64, v);
  Valor(b, "INSS", "VALOR_INSS", 95, v);
  Valor(b, "SEST/SENAT", "VALOR_SEST_SENAT", 126, v);
  Valor(b, "IRRF", "VALOR_IRRF", 157, v);
  TReportElement aviso = Rotulo("ppMemo" + std::to_string(parte + 1), "", 2, v + 11, 120, 14, 8,
                                true);
  b.Add(aviso);
  b.Add(Linha(130, v + 21, 56));
  b.Add(Rotulo("", "Emitido por", 130, v + 21.5, 56, 3.5, 6, false, TAlinhamento::Centro));
  b.Add(Dado("FUNCIONARIO", 130, v + 17, 56, 4, 7, false, TAlinhamento::Centro));
  TReportElement marca = Rotulo("pplblSemValor" + std::to_string(parte + 1), "Sem Valor", 20,
                                y + 30, 150, 28, 60, true, TAlinhamento::Centro);
  marca.Font.Color = 0xC8C8C8;
  marca.Visible = semValor;
  b.Add(marca);
}

void Memo(TReportBand& b, const std::string& nome, const std::string& texto) {
  if (TReportElement* e = b.Find(nome)) e->Text = texto;
}

}  // namespace

void CartaFreteBeforePrint(TReportBand& carta, const std::string& registroCiot,
                           bool retirarCabecalho) {
  for (const char* m : {"ppMemo1", "ppMemo2", "ppMemo3"}) Memo(carta, m, "");
  const bool ciot = !registroCiot.empty();
  if (ciot) {
    const std::string aviso = "A T E N Ç Ã O\nNÃO NEGOGIAVEL EM POSTOS DE COMBUSTÍVEIS\n"
                              "REGISTRO NO CIOT: " +
                              registroCiot;
    Memo(carta, "ppMemo3", aviso);
    Memo(carta, "ppMemo1", aviso);
    Memo(carta, "ppMemo2", aviso);
    Memo(carta, "pplblcontrato", "CONTRATO DE TRANSPORTES");
    Memo(carta, "ppLabel278", "RODOVIÁRIO DE BENS");
  } else {
    Memo(carta, "ppMemo3",
         "A T E N Ç Ã O\nVALIDO PARA TROCA EM POSTOS DE COMBUSTÍVEIS\nEM ATÉ 10 DIAS DA EMISSÃO");
    Memo(carta, "pplblcontrato", "CARTA FRETE");
    Memo(carta, "ppMemo1",
         "A T E N Ç Ã O\nNO PAGAMENTO DE ADIANTAMENTO CHECAR NOTA FISCAL,\n"
         "PLACA E DADOS DO MOTORISTA");
    Memo(carta, "ppLabel278", "");
    Memo(carta, "ppMemo2", "A T E N Ç Ã O\nNÃO VALE PARA RECEBIMENTO DE FRETE");
  }
  const std::vector<std::string> cabecalho = ElementosCabecalho();
  for (const std::string& nome : cabecalho)
    if (TReportElement* e = carta.Find(nome)) e->Visible = true;
  TReportElement* titulo = carta.Find("pplblcontrato");
  if (titulo) titulo->Visible = true;
  if (retirarCabecalho) {
    for (const std::string& nome : cabecalho)
      if (TReportElement* e = carta.Find(nome)) e->Visible = ciot;
    if (titulo) titulo->Visible = false;
  }
}

std::unique_ptr<TReport> RelatorioCartaFrete(TReportPipeline& cartas, bool semValor,
                                         const std::string& logo) {
  auto r = std::make_unique<TReport>();
  r->Title = "Carta Frete";
  r->Pipeline = &cartas;
  r->Detail.Height = 3 * kAlturaParte - 4;
  for (int parte = 0; parte < 3; ++parte) Parte(r->Detail, parte, semValor, logo);
  r->Detail.BeforePrint = [&cartas](TReportBand& b) {
    CartaFreteBeforePrint(b, cartas.Text("REGISTRO_CIOT"), cartas.Text("RETIRAR_CABECALHO") == "1");
  };
  return r;
}
