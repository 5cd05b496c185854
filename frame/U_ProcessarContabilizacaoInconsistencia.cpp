#include "frame/U_ProcessarContabilizacaoInconsistencia.h"

#include <algorithm>

#include "frame/DataModuleLibrary.h"
#include "frame/routines/U_ZELTA.h"
#include "platform/print/ReportRender.h"
#include "platform/rtl/Variant.h"

using namespace vcl;

namespace {

struct Coluna {
  const char* campo;
  const char* titulo;
  double largura;  // mm in the report
};

// The date carries its time of day; the titles are bold and larger than the rows.
constexpr Coluna kColunas[] = {
    {"CODIGO_EMPRESA", "Empresa", 20},
    {"DATA", "Data", 33},
    {"CHAVE", "Chave", 30},
    {"ESPECIE", "Espécie", 20},
    {"DOCUMENTO", "Documento", 25},
    {"DESCRICAO", "Descrição", 62},
};

}  // namespace

TF_ProcessarContabilizacaoInconsistencia::TF_ProcessarContabilizacaoInconsistencia(
    TComponent* AOwner)
    : TF_Single_Form5(AOwner) {
  SetName("F_ProcessarContabilizacaoInconsistencia");
  SetCaption("Inconsistências Contábeis");
  SetBounds(0, 0, 885, 560);

  // Print goes before the exit button on the bar.
  B_Imprime = NovoBotaoFerramenta(this, ToolBar1, "B_Imprime", "&Imprime", "Imprimir o relatório");
  B_Imprime->SetLeft(B_Sair->Left());
  B_Sair->SetLeft(B_Imprime->Left() + B_Imprime->Width());
  B_Imprime->OnClick = [this](TObject* s) { B_ImprimeClick(s); };

  Q_Inconsistencia = Own<data::TQuery>(this, "Q_Inconsistencia", "TQuery", &Database1());
  Q_Inconsistencia->SetSQLText(
      "select i.*, substr(i.descricao_erro, 1, 250) descricao from "
      "ZELTA_FIS.inconsistencia_contabilizacao i order by i.data, i.especie");
  DS_Inconsistencia = Own<data::TDataSource>(this, "DS_Inconsistencia", "TDataSource");
  DS_Inconsistencia->SetDataSet(Q_Inconsistencia);

  cxGrid1DBTableView1 = new TcxGridDBTableView(this);
  cxGrid1DBTableView1->SetName("cxGrid1DBTableView1");
  cxGrid1DBTableView1->SetDataSource(DS_Inconsistencia);
  cxGrid1DBTableView1->Editing = false;
  for (const Coluna& c : kColunas) {
    TcxGridDBColumn* col = cxGrid1DBTableView1->CreateColumn();
    col->FieldName = c.campo;
    col->Caption = c.titulo;
    // The description is long text: a fixed width; the others as wide as what they show.
    col->Width = c.largura > 50 ? 400 : 0;
  }
  cxGrid1DBTableView1->AddFooterSummary(cxGrid1DBTableView1->Columns(0), skCount, "Total:,0");
  cxGrid1 = new TcxGrid(this);
  cxGrid1->SetName("cxGrid1");
  cxGrid1->SetParent(this);
  cxGrid1->SetAlign(alClient);
  cxGrid1->SetActiveView(cxGrid1DBTableView1);

  MontaRelatorio();
}

void TF_ProcessarContabilizacaoInconsistencia::FormCreate(TObject* Sender) {
  TF_Single_Form5::FormCreate(Sender);
  rtl::Variant empresa = EmpresaAtual();
  // NomeEmpresa gives the legal name in capitals.
  sEmpresaContabil = NomeEmpresa(empresa.IsNull() ? 0 : empresa.AsInteger());
  std::string hoje = rtl::Variant(rtl::DateOf(DataServidor())).AsString();
  sPeriodoContabil = hoje + " a " + hoje;
}

void TF_ProcessarContabilizacaoInconsistencia::FormShow(TObject* Sender) {
  TF_Single_Form5::FormShow(Sender);
}

void TF_ProcessarContabilizacaoInconsistencia::MontaRelatorio() {
  using print::TReportElement;
  Relatorio.Title = "Relação Inconsistências Contabilização";
  Q_Relatorio = std::make_unique<print::TDataSetPipeline>(*Q_Inconsistencia);
  Relatorio.Pipeline = Q_Relatorio.get();

  auto rotulo = [](const std::string& nome, const std::string& texto, double x, double y, double w,
                   bool negrito = false) {
    TReportElement e;
    e.Name = nome;
    e.Text = texto;
    e.Left = x;
    e.Top = y;
    e.Width = w;
    e.Font.Bold = negrito;
    return e;
  };
  TReportElement titulo =
      rotulo("ppTitulo", "Relação Inconsistências Contabilização", 0, 0, 190, true);
  titulo.Alinhamento = print::TAlinhamento::Centro;
  titulo.Font.Size = 12;
  Relatorio.PageHeader.Height = 24;
  Relatorio.PageHeader.Add(titulo);
  // The values start a space after the wider of the two captions.
  TReportElement empresa = rotulo("ppEmpresa", "Empresa:", 0, 8, 18, true);
  TReportElement periodo = rotulo("ppPeriodo", "Período:", 0, 13, 18, true);
  double valores = 2 + std::max(print::TextWidthMm(empresa.Text, empresa.Font),
                                print::TextWidthMm(periodo.Text, periodo.Font));
  empresa.Width = periodo.Width = valores;
  Relatorio.PageHeader.Add(empresa);
  Relatorio.PageHeader.Add(rotulo("pplbEmpresa", "", valores, 8, 120));
  Relatorio.PageHeader.Add(periodo);
  Relatorio.PageHeader.Add(rotulo("pplbPeriodo", "", valores, 13, 120));
  double x = 0;
  for (const Coluna& c : kColunas) {
    Relatorio.PageHeader.Add(
        rotulo(std::string("ppTit") + c.campo, c.titulo, x, 19, c.largura, true));
    x += c.largura;
  }
  Relatorio.PageHeader.BeforePrint = [this](print::TReportBand& b) { RelatorioBeforePrint(b); };

  Relatorio.Detail.Height = 5;
  x = 0;
  for (const Coluna& c : kColunas) {
    TReportElement e;
    e.Kind = c.campo == std::string("DESCRICAO") ? TReportElement::TKind::Memo
                                                 : TReportElement::TKind::DBText;
    e.Field = e.Kind == TReportElement::TKind::Memo ? "DESCRICAO_ERRO" : c.campo;
    e.Stretch = e.Kind == TReportElement::TKind::Memo;
    e.Left = x;
    e.Width = c.largura;
    e.Font.Size = 8;
    Relatorio.Detail.Add(e);
    x += c.largura;
  }

  Relatorio.PageFooter.Height = 8;
  Relatorio.PageFooter.Add(rotulo("ppProduto", "Zelta - Sistema de Gestão", 0, 2, 80));
  TReportElement emissao;
  emissao.Kind = TReportElement::TKind::SysVar;
  emissao.Var = print::TSysVar::Data;
  emissao.Text = "Emissão: ";
  emissao.Left = 90;
  emissao.Top = 2;
  emissao.Width = 50;
  Relatorio.PageFooter.Add(emissao);
  TReportElement pagina = emissao;
  pagina.Var = print::TSysVar::Pagina;
  pagina.Text = "Pag.: ";
  pagina.Left = 150;
  pagina.Width = 40;
  Relatorio.PageFooter.Add(pagina);
}

void TF_ProcessarContabilizacaoInconsistencia::RelatorioBeforePrint(print::TReportBand& cabecalho) {
  cabecalho.Find("pplbEmpresa")->Text = sEmpresaContabil;
  cabecalho.Find("pplbPeriodo")->Text = sPeriodoContabil;
}

print::TReportDocument TF_ProcessarContabilizacaoInconsistencia::PreparaRelatorio() {
  return Relatorio.Prepare();
}

void TF_ProcessarContabilizacaoInconsistencia::B_ImprimeClick(TObject* /*Sender*/) {
  print::ImprimeRelatorio(PreparaRelatorio());
}
