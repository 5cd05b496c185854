#include "printouts/certificados/Certificados.h"

#include <cmath>

#include "frame/DataModuleLibrary.h"
#include "frame/routines/Rotinas.h"
#include "frame/routines/U_ZELTA.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/FormatSettings.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Dialogs.h"
#include "printouts/Impressao.h"

namespace certificados {

namespace {

std::function<void(const TColocacao&)>& Gancho() {
  static std::function<void(const TColocacao&)> g;
  return g;
}

void Coloca(TDialogo& d, int linha, int coluna, const std::string& texto, print::TFonte fonte,
            bool padrao) {
  if (padrao)
    d.RDprint1.Imp(linha, coluna, texto);
  else
    d.RDprint1.ImpF(linha, coluna, texto, fonte);
  if (Gancho()) Gancho()({d.RDprint1.PaginaAtual(), linha, coluna, texto, padrao ? 0u : fonte});
}

TDataHora Hoje() {
  TDataHora partes{};
  DecodificaDataHora(DataServidor(), partes);
  return partes;
}

}  // namespace

std::function<void(const TColocacao&)> SetGanchoColocacao(
    std::function<void(const TColocacao&)> gancho) {
  std::swap(Gancho(), gancho);
  return gancho;
}

TFolha::TFolha(TDialogo& dialogo, int inicio, int linhas, int deslocamento)
    : d(dialogo), Inicio(inicio), Linhas(linhas), Deslocamento(deslocamento), Linha(inicio) {}

std::string TFolha::Campo(const char* coluna) const {
  return Q().FieldByName(coluna)->AsString();
}

double TFolha::Numero(const char* coluna) const { return Q().FieldByName(coluna)->AsFloat(); }

void TFolha::Imp(int linha, int coluna, const std::string& texto, print::TFonte fonte) {
  Coloca(d, linha, coluna + Deslocamento, texto, fonte, false);
}

void TFolha::ImpPadrao(int linha, int coluna, const std::string& texto) {
  Coloca(d, linha, coluna + Deslocamento, texto, 0, true);
}

void TFolha::Soma() {
  Quantidade += Numero("QUANTIDADE");
  Peso += Numero("PESO");
}

void TFolha::LinhaItem(int descricao, int peso, int quantidade, int volume, int larguraPeso,
                       int larguraQuantidade) {
  Imp(Linha, descricao, Campo("DESCRICAO"));
  Imp(Linha, peso, certificados::Peso(Numero("PESO"), larguraPeso));
  Imp(Linha, quantidade, certificados::Quantidade(Numero("QUANTIDADE"), larguraQuantidade));
  Imp(Linha, volume, Campo("NATUREZA_VOLUME"));
}

void TFolha::Avanca() {
  Soma();
  Q().Next();
  Ultima = Linha;
  ++Linha;
}

void TFolha::NovaFolha() {
  Linha = Inicio;
  Peso = 0;
  Quantidade = 0;
}

void TFolha::EntregaConsignatario() {
  d.Consignatario_Ini = Campo("CONSIGNATARIO");
  d.Destino_Ini = Campo("DESTINO");
}

void TFolha::Entrega() {
  d.Consignatario_Ini = Consignatario;
  d.Destino_Ini = Destino;
  d.Total_Quantidade = Quantidade;
  d.Total_Peso = Peso;
  d.VerificaDiversos();
}

std::string Peso(double valor, int largura) {
  return PreencheEsquerda(rtl::FormatFloat(",0.000", valor), largura);
}

std::string Quantidade(double valor, int largura) {
  return PreencheEsquerda(rtl::FormatFloat(",0.00", valor), largura);
}

std::string Vias(const TDialogo& d) {
  return rtl::FormatFloat("00", static_cast<double>(d.edVias->Value()));
}

bool TemHoraLacre(const TDialogo& d) {
  return rtl::TimeOf(d.AdrockDateTimeEdit3->DateTime()) != 0;
}

std::string HoraLacre(const TDialogo& d) {
  return rtl::FormatDateTime(rtl::FormatSettings().LongTimeFormat,
                             rtl::TDateTime{rtl::TimeOf(d.AdrockDateTimeEdit3->DateTime())});
}

std::string Graus(const TDialogo& d) { return d.edGrau1->Text() + " " + d.edGrau2->Text(); }

bool ImprimeDados(const TDialogo& d) {
  data::TQuery* q = d.Q_Verifica_Imprime_Dados;
  return q->Active() && !q->IsEmpty() &&
         q->FieldByName("IMPRIME_DADOS_CERTIFICADO")->AsInteger() == 1;
}

bool MemoTemLinha(const TDialogo& d) { return d.Memo1->Lines()->Count() > 0; }

std::string Memo(const TDialogo& d) { return d.Memo1->Text(); }

std::string Dia() { return rtl::FormatFloat("00", Hoje().Dia); }
std::string Mes() { return NomeMes(Hoje().Mes); }
std::string Ano(bool quatro) {
  const int ano = Hoje().Ano;
  return quatro ? std::to_string(ano) : rtl::FormatFloat("00", ano % 100);
}

std::string Instalacao(const std::string& nome) { return impressao::TextoInstalacao(nome); }

int Comestivel(TDialogo& d) { return ProdutoComestivelNota(d.NotaSaida); }

void ExigeProdutos(TDialogo& d) {
  data::TQuery q(&Database1());
  q.SetSQLText(
      "SELECT COUNT(*) FROM ZELTA_MAT.ITEM_NOTA_SERVICO I\n"
      "  JOIN ZELTA_VEN.PRODUTO P ON P.CODIGO_PRODUTO = I.CODIGO_PRODUTO\n"
      " WHERE I.SEQUENCIAL_NOTA_SAIDA = :NOTA");
  q.ParamByName("NOTA")->SetAsFloat(d.NotaSaida);
  q.Open();
  if (q.Fields()[0]->AsInteger() == 0) {
    vcl::MessageDlg("Não há produtos para imprimir!", vcl::mtError, {vcl::mbOK});
    rtl::Abort();
  }
}

void Executa(TDialogo** dialogo, void (*rotina)(TDialogo&)) {
  if (!dialogo || !*dialogo) return;
  print::TRDprint& rd = (*dialogo)->RDprint1;
  const print::TRDprint::TMarca marca = rd.Marca();
  try {
    rotina(**dialogo);
  } catch (...) {
    rd.DescartaDesde(marca);
    throw;
  }
}

}  // namespace certificados

void OrdenaRelatorioPorProduto(data::TQuery& q) {
  q.Close();
  const rtl::Variant nota = q.ParamByName("NOTA_SAIDA")->Value();
  q.SetSQLText("SELECT * FROM ( " + q.SQL().Text() + " ) ORDER BY PRODUTO");
  q.ParamByName("NOTA_SAIDA")->SetValue(nota);
  q.Open();
}
