#include "orders/entry/U_DigitacaoPedidoConsultaSaldo.h"

#include "frame/forms/C_Global_Form.h"
#include "frame/routines/Consulta.h"
#include "frame/DataModuleLibrary.h"
#include "frame/reports/U_Preview.h"
#include "orders/entry/RelatorioPedidosComum.h"
#include "orders/entry/U_DigitacaoPedido.h"
#include "platform/rtl/SysUtils.h"

using namespace vcl;

namespace {

// The availability of one region or team: allocated (initial and reallocated), sold, saleable.
std::string SqlSaldo(bool regiao) {
  const std::string linha = regiao ? "DISPONIBILIDADE_REGIAO" : "DISPONIBILIDADE_EQUIPE_VENDA";
  return std::string("SELECT USER USUARIO, DV.DATA,\n") +
         (regiao ? " LPAD(TO_CHAR(RV.SEQUENCIAL_REGIAO_VENDA), 3, '0') || ' - ' || RV.DESCRICAO"
                   " REGIAO_VENDA,\n"
                 : " TO_CHAR(EV.CODIGO_EQUIPE_VENDA) || ' - ' || EV.DESCRICAO EQUIPE_VENDA,\n") +
         " SUBSTR(LPAD(PR.CODIGO_PRODUTO, 6, '0') || '-' || " +
         (regiao ? "SUBSTR(PR.DESCRICAO, 1, 200)" : "PR.DESCRICAO") +
         ", 1, 210) DESCRICAO_PRODUTO,\n"
         " NVL(D.QUANTIDADE_INICIAL, 0) + NVL(D.QUANTIDADE_REALOCADA, 0) ESTOQUE,\n"
         " NVL(D.VENDIDO, 0) VENDIDOS,\n"
         " NVL(D.QUANTIDADE_INICIAL, 0) + NVL(D.QUANTIDADE_REALOCADA, 0) - NVL(D.VENDIDO, 0)"
         " DISPONIVEL\n"
         " FROM ZELTA_VEN.DISPONIBILIDADE_VENDA DV\n"
         " JOIN ZELTA_VEN.DISPONIBILIDADE_PRODUTO DP"
         " ON DP.ID_DISPONIBILIDADE_VENDA = DV.ID_DISPONIBILIDADE_VENDA\n"
         " JOIN ZELTA_VEN." +
         linha + " D ON D.ID_DISPONIBILIDADE_PRODUTO = DP.ID_DISPONIBILIDADE_PRODUTO\n" +
         " JOIN ZELTA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = DP.SEQUENCIAL_PRODUTO\n" +
         (regiao ? " JOIN ZELTA_FIN.REGIAO_VENDA RV"
                   " ON RV.SEQUENCIAL_REGIAO_VENDA = D.SEQUENCIAL_REGIAO_VENDA\n"
                 : " JOIN ZELTA_VEN.EQUIPE_VENDA EV ON EV.ID_EQUIPE_VENDA = D.ID_EQUIPE_VENDA\n") +
         " WHERE DV.CODIGO_EMPRESA = :CODIGO_EMPRESA AND DV.DATA = TRUNC(:DATA)\n" +
         (regiao ? "   AND D.SEQUENCIAL_REGIAO_VENDA = :REGIAO\n"
                 : "   AND EV.CODIGO_EQUIPE_VENDA = :EQUIPE\n") +
         "   AND D.QUANTIDADE_INICIAL > 0\n"
         " ORDER BY PR.DESCRICAO";
}

constexpr unsigned kCinzaClaro = 0xDBDBDB;  // 14408667

print::TReportElement Elemento(print::TReportElement::TKind kind, const std::string& texto,
                               double x, double y, double w, double h = 5) {
  print::TReportElement e;
  e.Kind = kind;
  (kind == print::TReportElement::TKind::DBText ? e.Field : e.Text) = texto;
  e.Left = x;
  e.Top = y;
  e.Width = w;
  e.Height = h;
  e.Font.Size = 9;
  return e;
}

}  // namespace

TF_DigitacaoPedidoConsultaSaldo::TF_DigitacaoPedidoConsultaSaldo(TComponent* AOwner)
    : TF_Single_Form5(AOwner),
      lista_(dynamic_cast<TF_DigitacaoPedido*>(AOwner)),
      pipeR_(*(Q_ConsultaEstoqueR =
                   Own<data::TQuery>(this, "Q_ConsultaEstoqueR", "TQuery", &Database1()))),
      pipeE_(*(Q_ConsultaEstoqueE =
                   Own<data::TQuery>(this, "Q_ConsultaEstoqueE", "TQuery", &Database1()))) {
  SetName("F_DigitacaoPedidoConsultaSaldo");
  SetCaption("Consulta Saldo Estoque");
  SetClientWidth(760);
  SetClientHeight(460);
  SpeedButton1 = NovoBotaoFerramenta(this, ToolBar1, "SpeedButton1", "&Imprime",
                                     "Imprimir o saldo de estoque");
  SpeedButton1->OnClick = [this](TObject* s) { SpeedButton1Click(s); };
  SpeedButton1->SetLeft(0);
  Q_ConsultaEstoqueR->SetSQLText(SqlSaldo(true));
  Q_ConsultaEstoqueE->SetSQLText(SqlSaldo(false));
  DS_ConsultaEstoque = Own<data::TDataSource>(this, "DS_ConsultaEstoque", "TDataSource");
  DBGrid1 = new TDBGrid(this);
  DBGrid1->SetName("DBGrid1");
  DBGrid1->SetParent(this);
  DBGrid1->SetBounds(8, 48, 744, 404);
  DBGrid1->SetReadOnly(true);
  DBGrid1->SetDataSource(DS_ConsultaEstoque);
  DBGrid1->AddColumn("DESCRICAO_PRODUTO", "Descrição Produto", 420);
  DBGrid1->AddColumn("ESTOQUE", "Alocado ", 100)->Alignment = taRightJustify;
  DBGrid1->AddColumn("VENDIDOS", "Vendidos", 100)->Alignment = taRightJustify;
  DBGrid1->AddColumn("DISPONIVEL", "Saldo p/ Venda", 110)->Alignment = taRightJustify;
  MontaRelatorio(RB_RelatorioR, *Q_ConsultaEstoqueR, true);
  MontaRelatorio(RB_RelatorioE, *Q_ConsultaEstoqueE, false);
}

void TF_DigitacaoPedidoConsultaSaldo::MontaRelatorio(print::TReport& r, data::TQuery& q,
                                                     bool regiao) {
  using K = print::TReportElement::TKind;
  r.Title = "Saldo Estoque";
  r.Margin = 8;
  r.Pipeline = regiao ? static_cast<print::TReportPipeline*>(&pipeR_) : &pipeE_;
  r.PageHeader.Height = 16;
  auto& logo = r.PageHeader.Add(Elemento(K::Image, "", 0, 0, 30, 14));
  logo.Name = "ppImage1";
  auto& titulo = r.PageHeader.Add(Elemento(K::Label, "Saldo Estoque", 40, 2, 114, 8));
  titulo.Font.Size = 14;
  titulo.Font.Bold = true;
  titulo.Alinhamento = print::TAlinhamento::Centro;
  // Under the page header on every page, with the first row's region or team and day.
  r.ColumnHeader.Height = 17;
  r.ColumnHeader.Add(
      Elemento(K::Label, regiao ? "Região de Venda:" : "Equipe de Venda:", 0, 1, 30));
  r.ColumnHeader.Add(Elemento(K::DBText, regiao ? "REGIAO_VENDA" : "EQUIPE_VENDA", 31, 1, 110));
  r.ColumnHeader.Add(Elemento(K::Label, "Data:", 150, 1, 12));
  r.ColumnHeader.Add(Elemento(K::DBText, "DATA", 162, 1, 30));
  for (auto [texto, x, w] : {std::tuple{"Produto", 0.0, 100.0},
                             {"Alocado", 102.0, 28.0},
                             {"Vendido", 132.0, 26.0},
                             {"Saldo para Venda", 160.0, 34.0}}) {
    auto& l = r.ColumnHeader.Add(Elemento(K::Label, texto, x, 11, w));
    l.Font.Bold = true;
    if (x > 0) l.Alinhamento = print::TAlinhamento::Direita;
  }
  r.PageHeader.BeforePrint = [this](print::TReportBand& b) {
    if (auto* e = b.Find("ppImage1")) e->ImageFile = logo_;
  };
  r.Detail.Height = 5;
  r.Detail.Background = kCinzaClaro;
  r.Detail.Add(Elemento(K::DBText, "DESCRICAO_PRODUTO", 0, 0, 100));
  for (auto [campo, x, w] :
       {std::tuple{"ESTOQUE", 102.0, 28.0}, {"VENDIDOS", 132.0, 26.0}, {"DISPONIVEL", 160.0, 34.0}})
    r.Detail.Add(Elemento(K::DBText, campo, x, 0, w)).Alinhamento = print::TAlinhamento::Direita;
  // Rows alternate between light grey and white.
  auto cor = std::make_shared<unsigned>(kCinzaClaro);
  r.Detail.BeforePrint = [cor](print::TReportBand& b) {
    *cor = *cor == kCinzaClaro ? 0xFFFFFFu : kCinzaClaro;
    b.Background = *cor;
  };
  r.PageFooter.Height = 8;
  r.PageFooter.Add(Elemento(K::Label, "ZELTA - Sistema de Gestão Empresarial", 0, 2, 70));
  auto& emissao = r.PageFooter.Add(Elemento(K::SysVar, "Emissão: ", 72, 2, 55));
  emissao.Var = print::TSysVar::DataHora;
  auto& pagina = r.PageFooter.Add(Elemento(K::SysVar, "Pag.: ", 130, 2, 25));
  pagina.Var = print::TSysVar::Pagina;
  r.PageFooter.Add(Elemento(K::Label, "Usuário:", 158, 2, 36)).Name = "ppUsuario";
  r.PageFooter.BeforePrint = [&q](print::TReportBand& b) {
    if (auto* e = b.Find("ppUsuario"))
      e->Text = "Usuário: " +
                (q.Active() && !q.IsEmpty() ? q.FieldByName("USUARIO")->AsString() : std::string());
  };
}

void TF_DigitacaoPedidoConsultaSaldo::FormShow(TObject* Sender) {
  TF_Single_Form5::FormShow(Sender);
  const rtl::Variant empresa = lista_->EmpresaLista();
  vFiltro_digitacao_pedido =
      rtl::Trim(ValorConsulta("SELECT FILTRO_DIGITACAO_PEDIDO FROM ZELTA_VEN.PARAMETROS"
                              " WHERE CODIGO_EMPRESA = :E",
                              {{"E", empresa}})
                    .AsString());
  const rtl::TDateTime dia = lista_->Data->Date();
  if (vFiltro_digitacao_pedido == "R") {
    DS_ConsultaEstoque->SetDataSet(Q_ConsultaEstoqueR);
    Q_ConsultaEstoqueR->Close();
    Q_ConsultaEstoqueR->ParamByName("CODIGO_EMPRESA")->SetValue(empresa);
    Q_ConsultaEstoqueR->ParamByName("DATA")->SetAsDateTime(dia);
    Q_ConsultaEstoqueR->ParamByName("REGIAO")->SetAsInteger(
        static_cast<int>(rtl::StrToFloatDef(lista_->RegVenda(), 0)));
    Q_ConsultaEstoqueR->Open();
  } else if (vFiltro_digitacao_pedido == "E") {
    DS_ConsultaEstoque->SetDataSet(Q_ConsultaEstoqueE);
    Q_ConsultaEstoqueE->Close();
    Q_ConsultaEstoqueE->ParamByName("CODIGO_EMPRESA")->SetValue(empresa);
    Q_ConsultaEstoqueE->ParamByName("DATA")->SetAsDateTime(dia);
    Q_ConsultaEstoqueE->ParamByName("EQUIPE")->SetAsString(rtl::Trim(lista_->EqpVenda()));
    Q_ConsultaEstoqueE->Open();
  }
  for (data::TQuery* q : {Q_ConsultaEstoqueR, Q_ConsultaEstoqueE}) {
    if (!q->Active()) continue;
    relpedidos::FormataData(*q, "DATA");
    for (const char* campo : {"ESTOQUE", "VENDIDOS", "DISPONIVEL"})
      relpedidos::FormataNumero(*q, campo, ",0.000");
  }
}

void TF_DigitacaoPedidoConsultaSaldo::SpeedButton1Click(TObject*) {
  print::TReport* r = vFiltro_digitacao_pedido == "R"   ? &RB_RelatorioR
                      : vFiltro_digitacao_pedido == "E" ? &RB_RelatorioE
                                                        : nullptr;
  if (!r) return;
  // The logo once; a failure leaves the picture empty.
  if (!logoCarregado_) {
    logo_ = relpedidos::ArquivoLogotipo("saldo_estoque_logo.png");
    logoCarregado_ = true;
  }
  VisualizaRelatorio(*r);
}

void ConsultaSaldoEstoque(TF_DigitacaoPedido& lista) {
  auto* janela = vcl::Create<TF_DigitacaoPedidoConsultaSaldo>(&lista);
  try {
    janela->ShowModal();
  } catch (...) {
    janela->Release();
    throw;
  }
  janela->Release();
}
