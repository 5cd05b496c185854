#include "finance/receivables/U_RRelatorioNotaPromissoria.h"

#include <sstream>
#include <tuple>

#include "finance/receivables/ElementosRelatorioReceber.h"
#include "frame/DataModuleLibrary.h"
#include "frame/routines/Rotinas.h"
#include "frame/reports/U_Preview.h"
#include "frame/routines/U_ZELTA.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/SysUtils.h"

using print::TAlinhamento;
using print::TReportElement;

namespace {

constexpr const char* kMeses[] = {"Janeiro",  "Fevereiro", "Março",    "Abril",
                                  "Maio",     "Junho",     "Julho",    "Agosto",
                                  "Setembro", "Outubro",   "Novembro", "Dezembro"};

constexpr const char* kSqlNotas =
    "SELECT T.SEQUENCIAL_TITULO_RECEBER, T.DATA_VENCIMENTO, T.NUMERO_TITULO, T.VALOR,"
    " E.RAZAO_SOCIAL RAZAO_SOCIAL_EMPRESA, E.CNPJ CGC_EMPRESA, E.CIDADE || '/' || E.UF CIDADE_UF,"
    " C.RAZAO_SOCIAL RAZAO_SOCIAL_CLIENTE, C.CGC CGC_CLIENTE,"
    " 'RG: ' || C.INSCRICAO_ESTADUAL RG_CLIENTE,"
    " C.ENDERECO || ' ' || C.NUMERO || ' - ' || C.BAIRRO || ' - ' || C.CIDADE || '/' || C.UF"
    " ENDERECO_CLIENTE, T.DATA_EMISSAO"
    " FROM ZELTA_FIN.TITULO_RECEBER T"
    " JOIN ZELTA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = T.CODIGO_CLIENTE"
    " JOIN ZELTA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = T.CODIGO_EMPRESA"
    " WHERE T.SEQUENCIAL_TITULO_RECEBER IN (SELECT NUMERO FROM ZELTA.CLAUSULA_IN WHERE CHAVE = 0)"
    " ORDER BY T.SEQUENCIAL_TITULO_RECEBER";

constexpr const char* kSqlTitulos =
    "SELECT T.NUMERO_TITULO, T.VALOR, R.VALOR_LIQUIDO FROM ZELTA_FIN.LINK_RECEBIMENTO_NOTA L"
    " JOIN ZELTA_FIN.RECEBIMENTO_TITULO R ON R.ID_RECEBIMENTO_TITULO = L.ID_RECEBIMENTO_TITULO"
    " JOIN ZELTA_FIN.TITULO_RECEBER T ON T.SEQUENCIAL_TITULO_RECEBER = R.SEQUENCIAL_TITULO_RECEBER"
    " WHERE L.SEQUENCIAL_TITULO_RECEBER = :sequencial_titulo_receber ORDER BY T.NUMERO_TITULO";

// Wider than any line: what is left after the second line is not printed.
constexpr int kPreenchimentoTexto = 300;
constexpr int kPreenchimentoLinha = 80;

TReportElement Texto(const std::string& nome, const std::string& texto, double x, double y,
                     double largura, bool negrito = false, double tamanho = 8) {
  TReportElement e = relatorio_receber::Rotulo(texto, x, y, largura, negrito, tamanho);
  e.Name = nome;
  return e;
}

// Named after its field, so a laid-out page finds it.
TReportElement Campo(const std::string& campo, double x, double y, double largura,
                     bool negrito = false) {
  TReportElement e = relatorio_receber::Dado(campo, x, y, largura);
  e.Name = campo;
  e.Font.Bold = negrito;
  return e;
}

TReportElement Traco(double x, double y, double largura) {
  TReportElement e;
  e.Kind = TReportElement::TKind::Line;
  e.Left = x;
  e.Top = y;
  e.Width = largura;
  e.Height = 0;
  return e;
}

// The longest head of `texto` that fits in `largura` mm, without trailing blanks.
std::string Corta(const std::string& texto, const print::TReportFont& fonte, double largura) {
  std::size_t fim = texto.size();
  while (fim > 0 && print::TextWidthMm(texto.substr(0, fim), fonte) > largura) {
    --fim;
    while (fim > 0 && (static_cast<unsigned char>(texto[fim]) & 0xC0) == 0x80) --fim;
  }
  return rtl::TrimRight(texto.substr(0, fim));
}

}  // namespace

std::pair<std::string, std::string> DuasLinhasPreenchidas(const std::string& texto,
                                                          const print::TReportFont& fonte,
                                                          double largura) {
  // Word by word, as a wrapping memo of that width lays the text out.
  std::istringstream palavras(texto + ReplicaTexto(" *", kPreenchimentoTexto));
  std::string linhas[2];
  int atual = 0;
  for (std::string p; atual < 2 && palavras >> p;) {
    const std::string junto = linhas[atual].empty() ? p : linhas[atual] + " " + p;
    if (linhas[atual].empty() || print::TextWidthMm(junto, fonte) <= largura) {
      linhas[atual] = junto;
      continue;
    }
    if (++atual < 2) linhas[atual] = p;
  }
  const std::string fim = ReplicaTexto(" *", kPreenchimentoLinha);
  return {Corta(linhas[0] + fim, fonte, largura), Corta(linhas[1] + fim, fonte, largura)};
}

std::string DataPorExtensoPromissoria(rtl::TDateTime data) {
  int ano = 0, mes = 0, dia = 0;
  rtl::DecodeDate(data, ano, mes, dia);
  return rtl::NumeroPorExtenso(dia) + " dia(s) do mês de " + kMeses[mes - 1] + " do ano de " +
         rtl::NumeroPorExtenso(ano);
}

// What a note settled, its values as the list shows them; an empty list still gives one line.
class TF_RRelatorioNotaPromissoria::TPipelineTitulos : public print::TReportPipeline {
 public:
  explicit TPipelineTitulos(data::TQuery& q) : q_(q) {}
  void First() override {
    q_.First();
    vazia_ = q_.Eof();
    passouVazia_ = false;
  }
  void Next() override {
    if (vazia_)
      passouVazia_ = true;
    else
      q_.Next();
  }
  bool Eof() const override { return vazia_ ? passouVazia_ : q_.Eof(); }
  std::string Text(const std::string& campo) const override {
    if (vazia_) return "";
    data::TField* f = q_.FindField(campo);
    if (!f || f->IsNull()) return "";
    if (campo == "NUMERO_TITULO") return f->AsString();
    return rtl::FormatFloat(",0.00", f->AsFloat());
  }

 private:
  data::TQuery& q_;
  bool vazia_ = false, passouVazia_ = false;
};

TF_RRelatorioNotaPromissoria::TF_RRelatorioNotaPromissoria(vcl::TComponent* AOwner)
    : vcl::TComponent(AOwner) {
  SetName("F_RRelatorioNotaPromissoria");
  Q_Relatorio = vcl::Own<data::TQuery>(this, "Q_Relatorio", "TQuery");
  Q_Relatorio->SetDatabase(&Database1());
  Q_Relatorio->SetSQLText(kSqlNotas);
  Q_Titulos = vcl::Own<data::TQuery>(this, "Q_Titulos", "TQuery");
  Q_Titulos->SetDatabase(&Database1());
  Q_Titulos->SetSQLText(kSqlTitulos);
  notas_ = std::make_unique<print::TDataSetPipeline>(*Q_Relatorio);
  titulos_ = std::make_unique<TPipelineTitulos>(*Q_Titulos);

  print::TReport& r = QuickRep;
  r.Title = "Nota Promissória";
  r.PageWidth = 210.08;
  r.PageHeight = 137.58;
  r.Margin = 10;
  r.Pipeline = notas_.get();
  const double w = r.PrintableWidth();

  print::TReportBand& d = r.Detail;
  d.Height = 82;
  TReportElement moldura;
  moldura.Kind = TReportElement::TKind::Frame;
  moldura.Width = w;
  moldura.Height = 80;
  d.Add(moldura);
  d.Add(Texto("lbVencimento", "Vencimento", w - 88, 2, 20));
  d.Add(Texto("DIA_VENCIMENTO", "", w - 68, 2, 8, true));
  d.Add(Texto("lbDe1", "de", w - 60, 2, 5));
  d.Add(Texto("MES_VENCIMENTO", "", w - 55, 2, 25, true));
  d.Add(Texto("lbDe2", "de", w - 30, 2, 5));
  d.Add(Texto("ANO_VENCIMENTO", "", w - 25, 2, 20, true));
  d.Add(Texto("lbNumero", "Nº", 3, 9, 6, true, 11));
  d.Add(Campo("NUMERO_TITULO", 10, 9, 70, true)).Font.Size = 11;
  d.Add(Texto("VALOR", "", w - 60, 9, 57, true, 11)).Alinhamento = TAlinhamento::Direita;
  d.Add(Texto("lbAo", "Ao (s)", 3, 17, 12));
  d.Add(Texto("Linha1ExtensoData", "", 16, 17, w - 19));
  d.Add(Texto("Linha2ExtensoData", "", 3, 22, w - 6));
  d.Add(Texto("lbPagarei", "pagarei por esta única via de NOTA PROMISSÓRIA", 3, 28, w - 6));
  d.Add(Texto("lbAo2", "ao", 3, 34, 6));
  d.Add(Campo("RAZAO_SOCIAL_EMPRESA", 10, 34, 110, true));
  d.Add(Texto("lbCnpjEmpresa", "CPF/CNPJ", 124, 34, 16));
  d.Add(Campo("CGC_EMPRESA", 141, 34, w - 144));
  d.Add(Texto("lbQuantia", "ou à sua ordem, a quantia de", 3, 40, 44));
  d.Add(Texto("Linha1ValorExtenso", "", 48, 40, w - 51));
  d.Add(Texto("Linha2ValorExtenso", "", 3, 45, w - 6));
  d.Add(Texto("lbMoeda", "em moeda corrente deste país, pagável em ", 3, 51, 62));
  d.Add(Campo("CIDADE_UF", 66, 51, 80));
  d.Add(Texto("lbEmitente", "Emitente:", 3, 59, 16, true));
  d.Add(Campo("RAZAO_SOCIAL_CLIENTE", 20, 59, 95));
  d.Add(Texto("lbCnpjCliente", "CPF/CNPJ:", 3, 64, 16, true));
  d.Add(Campo("CGC_CLIENTE", 20, 64, 40));
  d.Add(Campo("RG_CLIENTE", 62, 64, 53));
  d.Add(Texto("lbEndereco", "Endereço:", 3, 69, 16, true));
  d.Add(Campo("ENDERECO_CLIENTE", 20, 69, 95));
  d.Add(Texto("DATA_EMISSAO", "", 120, 62, w - 123)).Alinhamento = TAlinhamento::Centro;
  d.Add(Traco(120, 74, w - 123));
  d.BeforePrint = [this](print::TReportBand& b) { DetalheAntesImprimir(b); };

  // What the note settled, under it.
  auto lista = std::make_shared<print::TReport>();
  lista->Pipeline = titulos_.get();
  lista->Margin = 0;
  lista->PrintIfEmpty = true;
  lista->ColumnHeader.Height = 5;
  lista->ColumnHeader.Add(Texto("lbValorTitulo", "Valor Título", 95, 0, 30, true)).Alinhamento =
      TAlinhamento::Direita;
  lista->ColumnHeader.Add(Texto("lbValorLiquidado", "Valor Liquidado", 127, 0, 30, true))
      .Alinhamento = TAlinhamento::Direita;
  lista->ColumnHeader.Add(Texto("lbNumeroTitulo", "Número Título", 160, 0, w - 160, true));
  lista->ColumnHeader.BeforePrint = [this](print::TReportBand&) { primeiraLinha_ = true; };
  lista->Detail.Height = 4.5;
  lista->Detail.Add(
      Texto("lbReferente", "Nota Promissória referente ao(s) Título(s) :", 0, 0, 90, true));
  for (auto [campo, x, largura] :
       {std::tuple{"VALOR", 95.0, 30.0}, std::tuple{"VALOR_LIQUIDO", 127.0, 30.0},
        std::tuple{"NUMERO_TITULO", 160.0, w - 160}}) {
    TReportElement& e = lista->Detail.Add(Campo(campo, x, 0, largura));
    e.Name = std::string("Lista_") + campo;
    if (x < 160) e.Alinhamento = TAlinhamento::Direita;
  }
  lista->Detail.BeforePrint = [this](print::TReportBand& b) {
    b.Find("lbReferente")->Visible = primeiraLinha_;
    primeiraLinha_ = false;
  };
  lista->Summary.Height = 4;
  lista->Summary.Add(Traco(0, 1, w));
  TReportElement sub;
  sub.Kind = TReportElement::TKind::SubReport;
  sub.Sub = lista;
  d.Add(sub);
}

TF_RRelatorioNotaPromissoria::~TF_RRelatorioNotaPromissoria() = default;

void TF_RRelatorioNotaPromissoria::DetalheAntesImprimir(print::TReportBand& b) {
  data::TQuery& n = *Q_Relatorio;
  Q_Titulos->Close();
  Q_Titulos->ParamByName("sequencial_titulo_receber")
      ->SetValue(n.FieldByName("SEQUENCIAL_TITULO_RECEBER")->Value());
  Q_Titulos->Open();
  const rtl::TDateTime vencimento = n.FieldByName("DATA_VENCIMENTO")->AsDateTime();
  int ano = 0, mes = 0, dia = 0;
  rtl::DecodeDate(vencimento, ano, mes, dia);
  b.Find("DIA_VENCIMENTO")->Text = rtl::FormatFloat("00", dia);
  b.Find("MES_VENCIMENTO")->Text = kMeses[mes - 1];
  b.Find("ANO_VENCIMENTO")->Text = rtl::FormatFloat("0000", ano);
  const double valor = n.FieldByName("VALOR")->AsFloat();
  b.Find("VALOR")->Text = "R$" + rtl::FormatFloat(",0.00", valor);
  b.Find("DATA_EMISSAO")->Text =
      n.FieldByName("CIDADE_UF")->AsString() + ", " +
      (n.FieldByName("DATA_EMISSAO")->IsNull()
           ? std::string()
           : rtl::FormatDateTime("dd/mm/yyyy", n.FieldByName("DATA_EMISSAO")->AsDateTime()));
  Extenso1.Value = valor;
  for (auto [texto, linha1, linha2] :
       {std::tuple{DataPorExtensoPromissoria(vencimento), "Linha1ExtensoData", "Linha2ExtensoData"},
        std::tuple{Extenso1.Text(), "Linha1ValorExtenso", "Linha2ValorExtenso"}}) {
    TReportElement& primeira = *b.Find(linha1);
    const auto [l1, l2] = DuasLinhasPreenchidas(texto, primeira.Font, primeira.Width);
    primeira.Text = l1;
    b.Find(linha2)->Text = l2;
  }
}

print::TReportDocument TF_RRelatorioNotaPromissoria::Prepara() {
  if (!Q_Relatorio->Active()) Q_Relatorio->Open();
  return QuickRep.Prepare();
}

void TF_RRelatorioNotaPromissoria::Preview() {
  if (!Q_Relatorio->Active()) Q_Relatorio->Open();
  VisualizaRelatorio(QuickRep);
}

void ImprimeNotasPromissorias(const std::vector<double>& titulos) {
  LimpaClausulaIn(0);
  for (double t : titulos) InsereClausulaIn(0, rtl::Variant(t));
  std::unique_ptr<TF_RRelatorioNotaPromissoria> r(
      vcl::Create<TF_RRelatorioNotaPromissoria>(nullptr));
  r->Q_Relatorio->Close();
  r->Q_Relatorio->Open();
  r->Preview();
}
