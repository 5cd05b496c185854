#include "orders/entry/U_DigitacaoPedidoParametroRelatorio.h"

#include <map>

#include "frame/routines/Consulta.h"
#include "frame/forms/ControlesJanela.h"
#include "frame/DataModuleLibrary.h"
#include "frame/reports/U_Preview.h"
#include "frame/routines/U_ZELTA.h"
#include "frame/routines/U_ZELTA_Controles.h"
#include "orders/entry/RelatorioPedidosComum.h"
#include "orders/entry/U_DigitacaoPedido.h"
#include "platform/print/ReportRender.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Dialogs.h"

using namespace vcl;
using K = print::TReportElement::TKind;

namespace {

constexpr const char* kSqlPedidos =
    "SELECT PEDIDO.NUMERO_PEDIDO, PEDIDO.SEQUENCIAL_PEDIDO, PEDIDO.DATA_EMISSAO,\n"
    " PEDIDO.DATA_ENTREGA, PEDIDO.DATA_FATURAMENTO, PEDIDO.CODIGO_CLIENTE,\n"
    " SUBSTR(CLI.RAZAO_SOCIAL, 1, 60) NOME_CLIENTE, CLI.CGC CGC_CLIENTE, CLI.FONE FONE_CLIENTE,\n"
    " CLI.ENDERECO || ', ' || CLI.NUMERO CLIENTE_ENDERECO_NUMERO, CLI.ENDERECO ENDERECO_CLIENTE,\n"
    " CLI.BAIRRO CLIENTE_BAIRRO, CLI.CIDADE CLIENTE_CIDADE, CLI.UF CLIENTE_UF,\n"
    " CLI.CEP CLIENTE_CEP, REPR.NOME_FANTASIA NOME_FANTASIA_REPRESENTANTE,\n"
    " REPR.NOME RAZAO_SOCIAL_REPRESENTANTE, EMP.RAZAO_SOCIAL RAZAO_SOCIAL_EMPRESA,\n"
    " EMP.CNPJ CNPJ_EMPRESA, CAT.DESCRICAO DESCRICAO_CATEGORIA,\n"
    " TAB.DESCRICAO DESCRICAO_TABELA_PRECO,\n"
    " CP.CODIGO_CONDICAO_PAGAMENTO || ' - ' || CP.DESCRICAO DESCRICAO_CONDICAO_PAGAMENTO,\n"
    " ESP.DESCRICAO ESPECIE_COBRANCA, ESP.DESCRICAO DESCRICAO_ESPECIE_COBRANCA,\n"
    " DECODE(PEDIDO.SITUACAO, 'A', 'Aprovado', 'E', 'Pendente', 'C', 'Cancelado', 'F',\n"
    "  'Faturado', 'R', 'Reprovado', '') SITUACAO_PED,\n"
    " PEDIDO.ORDEM_CARREGAMENTO, PEDIDO.SEQUENCIAL_ROMANEIO,\n"
    " PEDIDO.OBSERVACAO_PEDIDO observacoes_concatenadas, PEDIDO.USUARIO_DIGITACAO,\n"
    " NVL(PEDIDO.IMPRESSO, 0) IMPRESSO,\n"
    " (SELECT SUM(NVL(I.QUANTIDADE, 0)) FROM ZELTA_VEN.ITEM_PEDIDO I\n"
    "   WHERE I.SEQUENCIAL_PEDIDO = PEDIDO.SEQUENCIAL_PEDIDO) TOTAL_QUANTIDADE,\n"
    " (SELECT SUM(NVL(I.QUANTIDADE, 0) * NVL(P.PESO_LIQUIDO, 0)) FROM ZELTA_VEN.ITEM_PEDIDO I\n"
    "   JOIN ZELTA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n"
    "   WHERE I.SEQUENCIAL_PEDIDO = PEDIDO.SEQUENCIAL_PEDIDO) TOTAL_PESO,\n"
    " (SELECT SUM(NVL(I.QUANTIDADE, 0) * NVL(I.VALOR_UNITARIO, 0)) FROM ZELTA_VEN.ITEM_PEDIDO I\n"
    "   WHERE I.SEQUENCIAL_PEDIDO = PEDIDO.SEQUENCIAL_PEDIDO) TOTAL_VALOR\n"
    " FROM ZELTA_VEN.PEDIDO PEDIDO\n"
    " JOIN ZELTA_FIN.CLIENTE CLI ON CLI.CODIGO_CLIENTE = PEDIDO.CODIGO_CLIENTE\n"
    " LEFT JOIN ZELTA_FIN.REPRESENTANTE REPR\n"
    "   ON REPR.CODIGO_REPRESENTANTE = PEDIDO.CODIGO_REPRESENTANTE\n"
    " LEFT JOIN ZELTA_FIS.EMPRESA EMP ON EMP.CODIGO_EMPRESA = PEDIDO.CODIGO_EMPRESA\n"
    " LEFT JOIN ZELTA_VEN.CATEGORIA_PEDIDO CAT\n"
    "   ON CAT.SEQUENCIAL_CATEGORIA_PEDIDO = PEDIDO.SEQUENCIAL_CATEGORIA_PEDIDO\n"
    " LEFT JOIN ZELTA_VEN.TABELA_PRECO TAB\n"
    "   ON TAB.SEQUENCIAL_TABELA_PRECO = PEDIDO.SEQUENCIAL_TABELA_PRECO\n"
    " LEFT JOIN ZELTA_VEN.CONDICAO_PAGAMENTO CP\n"
    "   ON CP.SEQUENCIAL_CONDICAO_PAGAMENTO = PEDIDO.SEQUENCIAL_CONDICAO_PAGAMENTO\n"
    " LEFT JOIN ZELTA_FIN.ESPECIE_COBRANCA ESP\n"
    "   ON ESP.ID_ESPECIE_COBRANCA = PEDIDO.ID_ESPECIE_COBRANCA\n"
    " WHERE 1 = 1 /*FILTRO*/\n"
    " ORDER BY PEDIDO.NUMERO_PEDIDO";

constexpr const char* kSqlItens =
    "SELECT IT.SEQUENCIAL_ITEM_PEDIDO, PR.CODIGO_PRODUTO, SUBSTR(PR.DESCRICAO, 1, 60) NOME,\n"
    " PR.CODIGO_PRODUTO || ' - ' || PR.DESCRICAO COD_NOME_PRODUTO, PR.UNIDADE TIPO_UNIDADE,\n"
    " NVL(IT.TIPO_UNIDADE_MEDIDA, PR.UNIDADE) TIPO_UNIDADE_MEDIDA_PRODUTO, IT.QUANTIDADE,\n"
    " IT.VALOR_UNITARIO, NVL(IT.QUANTIDADE, 0) * NVL(IT.VALOR_UNITARIO, 0) VALOR_TOTAL,\n"
    " NVL(IT.QUANTIDADE, 0) * NVL(PR.PESO_LIQUIDO, 0) PESO_LIQUIDO,\n"
    " NVL(IT.QUANTIDADE, 0) * NVL(PR.PESO_BRUTO, NVL(PR.PESO_LIQUIDO, 0)) PESO_BRUTO,\n"
    " NVL(IG.ALIQUOTA, 0) ALIQ_ICMS, NVL(PR.ALIQUOTA_IPI, 0) ALIQ_IPI,\n"
    " ROUND(NVL(IT.QUANTIDADE, 0) * NVL(IT.VALOR_UNITARIO, 0) * NVL(PR.ALIQUOTA_IPI, 0) / 100, 2)\n"
    "  VALOR_IPI,\n"
    " ROUND(NVL(IT.QUANTIDADE, 0) * NVL(IT.VALOR_UNITARIO, 0) *\n"
    "  (1 + NVL(PR.ALIQUOTA_IPI, 0) / 100), 2) +\n"
    "  CASE WHEN P.TIPO_FRETE = 'C' AND NVL(P.VALOR_TOTAL, 0) > 0 THEN\n"
    "   ROUND(NVL(P.VALOR_FRETE, 0) * NVL(IT.QUANTIDADE, 0) * NVL(IT.VALOR_UNITARIO, 0) /\n"
    "   P.VALOR_TOTAL, 2) ELSE 0 END TOTAL_ITEM,\n"
    " (SELECT MAX(NVL(P2.CASAS_DECIMAIS, 2)) FROM ZELTA_VEN.ITEM_PEDIDO I2\n"
    "   JOIN ZELTA_VEN.PRODUTO P2 ON P2.SEQUENCIAL_PRODUTO = I2.SEQUENCIAL_PRODUTO\n"
    "   WHERE I2.SEQUENCIAL_PEDIDO = IT.SEQUENCIAL_PEDIDO) QTDE_DECIMAL,\n"
    " CASE WHEN IG.SEQUENCIAL_ITEM_GRUPO_ICMS IS NULL THEN '*' ELSE '' END PROBLEMA_CADASTRAL\n"
    " FROM ZELTA_VEN.ITEM_PEDIDO IT\n"
    " JOIN ZELTA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = IT.SEQUENCIAL_PEDIDO\n"
    " JOIN ZELTA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = IT.SEQUENCIAL_PRODUTO\n"
    " LEFT JOIN ZELTA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = P.CODIGO_CLIENTE\n"
    " LEFT JOIN ZELTA_VEN.ITEM_GRUPO_ICMS IG\n"
    "   ON IG.SEQUENCIAL_ITEM_GRUPO_ICMS = (SELECT MIN(G.SEQUENCIAL_ITEM_GRUPO_ICMS)\n"
    "     FROM ZELTA_VEN.ITEM_GRUPO_ICMS G JOIN ZELTA_MAT.ESTADO ES ON ES.UF = C.UF\n"
    "     WHERE G.SEQUENCIAL_GRUPO_ICMS = PR.SEQUENCIAL_GRUPO_ICMS\n"
    "       AND G.SEQUENCIAL_CATEGORIA_PEDIDO = P.SEQUENCIAL_CATEGORIA_PEDIDO\n"
    "       AND G.DESTINO = ES.CODIGO_REGIAO_UF)\n"
    " WHERE IT.SEQUENCIAL_PEDIDO = :sequencial_pedido\n"
    " ORDER BY IT.SEQUENCIAL_ITEM_PEDIDO";

print::TReportElement Elemento(K kind, const std::string& texto, double x, double y, double w,
                               double h = 4.2, double fonte = 8) {
  print::TReportElement e;
  e.Kind = kind;
  (kind == K::DBText ? e.Field : e.Text) = texto;
  e.Left = x;
  e.Top = y;
  e.Width = w;
  e.Height = h;
  e.Font.Size = fonte;
  return e;
}

print::TReportElement& Direita(print::TReportElement& e) {
  e.Alinhamento = print::TAlinhamento::Direita;
  return e;
}

std::string Num(const rtl::Variant& v, const char* formato) {
  return v.IsNull() ? std::string() : rtl::FormatFloat(formato, v.AsFloat());
}

}  // namespace

TF_DigitacaoPedidoParametroRelatorio::TF_DigitacaoPedidoParametroRelatorio(TComponent* AOwner)
    : TF_Print_Form5(AOwner),
      pipePedidos_(*(Q_Pedidos = Own<data::TQuery>(this, "Q_Pedidos", "TQuery", &Database1()))),
      pipeItens_(
          *(Q_ItemPedido = Own<data::TQuery>(this, "Q_ItemPedido", "TQuery", &Database1()))) {
  SetName("F_DigitacaoPedidoParametroRelatorio");
  SetCaption("Impressão de Pedidos");
  SetBorderStyle(bsDialog);
  SetClientWidth(440);
  SetClientHeight(250);
  controles::Rotulo(this, this, "Empresa", 12, 52, 60);
  Label2 = controles::Rotulo(this, this, "Label2", "", 76, 52, 352);
  RadioGroup1 = new TRadioGroup(this);
  RadioGroup1->SetName("RadioGroup1");
  RadioGroup1->SetParent(this);
  RadioGroup1->SetCaption("Layout");
  RadioGroup1->SetBounds(12, 76, 200, 100);
  for (const char* s : {"Venda", "Venda (Matricial)", "Distribuição"}) RadioGroup1->Items()->Add(s);
  RadioGroup1->ItemsChanged();
  RadioGroup1->SetItemIndex(0);
  RadioGroup1->OnClick = [this](TObject* s) { RadioGroup1Click(s); };
  RadioGroup2 = new TRadioGroup(this);
  RadioGroup2->SetName("RadioGroup2");
  RadioGroup2->SetParent(this);
  RadioGroup2->SetCaption("Formato Página");
  RadioGroup2->SetBounds(224, 76, 204, 100);
  for (const char* s : {"Contínuo", "Um por Página", "Dois por Página"})
    RadioGroup2->Items()->Add(s);
  RadioGroup2->ItemsChanged();
  RadioGroup2->SetItemIndex(0);
  RadioGroup2->OnClick = [this](TObject* s) { RadioGroup2Click(s); };
  CheckBox2 = new TCheckBox(this);
  CheckBox2->SetName("CheckBox2");
  CheckBox2->SetParent(this);
  CheckBox2->SetCaption("Somente Pedidos não Impressos");
  CheckBox2->SetBounds(12, 188, 300, 22);
  CheckBox2->SetEnabled(false);

  Q_Pedidos->SetSQLText(kSqlPedidos);
  Q_ItemPedido->SetSQLText(kSqlItens);
  Q_ItemPedido->AfterOpen = [this](data::TDataSet& q) {
    for (const char* campo : {"QUANTIDADE", "VALOR_TOTAL", "ALIQ_ICMS", "ALIQ_IPI", "VALOR_IPI",
                              "TOTAL_ITEM", "PESO_BRUTO", "PESO_LIQUIDO"})
      relpedidos::FormataNumero(q, campo, "#,0.00");
    // Products typed with three or more decimals show four in the unit price.
    if (data::TField* f = q.FindField("VALOR_UNITARIO"))
      f->OnGetText = [&q](data::TField& c, std::string& texto, bool) {
        if (c.IsNull()) return;
        const bool quatro = q.FieldByName("QTDE_DECIMAL")->AsFloat() >= 3;
        texto = rtl::FormatFloat(quatro ? "#,0.0000" : "#,0.00", c.AsFloat());
      };
    // The item's sequence in its order.
    if (data::TField* f = q.FindField("SEQUENCIAL_ITEM_PEDIDO"))
      f->OnGetText = [&q](data::TField&, std::string& texto, bool) {
        texto = std::to_string(q.RecNo());
      };
  };
  Q_Pedidos->AfterOpen = [](data::TDataSet& q) {
    for (const char* campo : {"TOTAL_QUANTIDADE", "TOTAL_VALOR", "TOTAL_PESO"})
      relpedidos::FormataNumero(q, campo, "#,0.00");
    for (const char* campo : {"DATA_EMISSAO", "DATA_ENTREGA", "DATA_FATURAMENTO"})
      relpedidos::FormataData(q, campo);
  };
  Q_Pedido_Impresso = Own<data::TQuery>(this, "Q_Pedido_Impresso", "TQuery", &Database1());
  Q_Pedido_Impresso->SetSQLText(
      "UPDATE ZELTA_VEN.PEDIDO SET IMPRESSO = 1 WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO");
  MontaRelatorio(Report1, 0);
  MontaRelatorio(Report2, 2);
  MontaRelatorio(RepModeloB, 3);
  // The frame guards both buttons against a second click while one prints.
  B_Visualiza->OnClick = [this](TObject* s) { B_VisualizaClick(s); };
  B_Imprime->OnClick = [this](TObject* s) { B_ImprimeClick(s); };
}

void TF_DigitacaoPedidoParametroRelatorio::MontaRelatorio(print::TReport& r, int tipo) {
  const bool distribuicao = tipo == 2, modeloB = tipo == 3;
  r.Title = "Pedidos de Venda";
  r.Margin = 6.35;
  r.Pipeline = &pipePedidos_;
  r.PageHeader.Height = 16;
  r.PageHeader.Add(Elemento(K::Image, "", 0, 0, 30, 14)).Name = "ppImage1";
  auto& titulo = r.PageHeader.Add(Elemento(K::Label, "Pedidos de Venda", 40, 3, 117, 8, 14));
  titulo.Font.Bold = true;
  titulo.Alinhamento = print::TAlinhamento::Centro;
  r.PageHeader.BeforePrint = [this](print::TReportBand& b) {
    if (auto* e = b.Find("ppImage1")) e->ImageFile = logo_;
  };
  print::TReportGroup g;
  g.Field = "NUMERO_PEDIDO";
  print::TReportBand& h = g.Header;
  auto campo = [&h](const std::string& rotulo, const std::string& field, double x, double y,
                    double w) {
    auto& l = h.Add(Elemento(K::Label, rotulo, x, y, 24));
    l.Font.Bold = true;
    h.Add(Elemento(K::DBText, field, x + 24, y, w));
  };
  double y = 1;
  if (!distribuicao) {
    campo("Empresa:", "RAZAO_SOCIAL_EMPRESA", 0, y, 110);
    campo("CNPJ:", "CNPJ_EMPRESA", 136, y, 40);
    y += 4.5;
  }
  campo("Pedido:", "NUMERO_PEDIDO", 0, y, 40);
  h.Elements.back().Name = distribuicao ? "ppDBText1" : "ppDBText20";
  campo("Emissão:", "DATA_EMISSAO", 68, y, 30);
  campo("Entrega:", "DATA_ENTREGA", 136, y, 30);
  y += 4.5;
  campo("Cliente:", "NOME_CLIENTE", 0, y, 110);
  if (!distribuicao) campo("CNPJ/CPF:", "CGC_CLIENTE", 136, y, 40);
  y += 4.5;
  if (!distribuicao) {
    campo("Endereço:", "CLIENTE_ENDERECO_NUMERO", 0, y, 110);
    y += 4.5;
  }
  campo("Cidade:", "CLIENTE_CIDADE", 0, y, 60);
  campo("UF:", "CLIENTE_UF", 90, y, 10);
  campo("CEP:", "CLIENTE_CEP", 136, y, 30);
  y += 4.5;
  if (distribuicao) {
    campo("Embarque:", "DATA_FATURAMENTO", 0, y, 30);
    y += 4.5;
  } else {
    campo("Agente:", "NOME_FANTASIA_REPRESENTANTE", 0, y, 60);
    campo("Categoria:", "DESCRICAO_CATEGORIA", 90, y, 70);
    y += 4.5;
    campo("Tabela:", "DESCRICAO_TABELA_PRECO", 0, y, 60);
    campo("Cond. Pagto:", "DESCRICAO_CONDICAO_PAGAMENTO", 90, y, 70);
    y += 4.5;
    campo("Espécie:", "ESPECIE_COBRANCA", 0, y, 60);
    campo("Situação:", "SITUACAO_PED", 90, y, 30);
    y += 4.5;
    campo("Romaneio:", "SEQUENCIAL_ROMANEIO", 0, y, 30);
    campo("Ordem Carr.:", "ORDEM_CARREGAMENTO", 90, y, 20);
    y += 4.5;
  }
  // The items of the order whose header this is.
  auto sub = std::make_shared<print::TReport>();
  sub->Pipeline = &pipeItens_;
  sub->Margin = 0;
  sub->BeforeOpen = [this] { AbreItens(); };
  struct TColuna {
    const char* titulo;
    const char* campo;
    double largura;
    bool numero;
  };
  std::vector<TColuna> colunas;
  if (distribuicao)
    colunas = {{"Produto", "CODIGO_PRODUTO", 25, false},
               {"Descrição", "NOME", 110, false},
               {"Qtde. Solicitada", "QUANTIDADE", 30, true},
               {"Unid.", "TIPO_UNIDADE_MEDIDA_PRODUTO", 20, false}};
  else if (modeloB)
    colunas = {
        {"Item", "SEQUENCIAL_ITEM_PEDIDO", 8, true}, {"Produto", "COD_NOME_PRODUTO", 38, false},
        {"Quantidade", "QUANTIDADE", 17, true},      {"Valor Un.", "VALOR_UNITARIO", 16, true},
        {"Total Produto", "VALOR_TOTAL", 19, true},  {"ICMS (%)", "ALIQ_ICMS", 13, true},
        {"IPI (%)", "ALIQ_IPI", 11, true},           {"Valor IPI", "VALOR_IPI", 14, true},
        {"Total Item", "TOTAL_ITEM", 16, true},      {"Peso Bruto", "PESO_BRUTO", 16, true},
        {"Peso Líquido", "PESO_LIQUIDO", 18, true},  {"Div", "PROBLEMA_CADASTRAL", 6, false}};
  else
    colunas = {{"Produto", "CODIGO_PRODUTO", 20, false},
               {"Descrição", "NOME", 72, false},
               {"Quantidade", "QUANTIDADE", 20, true},
               {"Un.", "TIPO_UNIDADE_MEDIDA_PRODUTO", 10, false},
               {"Val.Unitário", "VALOR_UNITARIO", 20, true},
               {"Valor Total", "VALOR_TOTAL", 22, true},
               {"Peso", "PESO_LIQUIDO", 22, true},
               {"Div", "PROBLEMA_CADASTRAL", 8, false}};
  double x = 0;
  std::map<std::string, double> fim;  // where each number column ends, for the totals
  for (const TColuna& c : colunas) {
    // Numbers end a little before the next column begins.
    const double largura = c.largura - (c.numero ? 2.5 : 1);
    // Model B's twelve columns take their titles in a smaller plain type.
    auto& t = h.Add(Elemento(K::Label, c.titulo, x, y + 1, largura, 4.2, modeloB ? 6 : 7));
    t.Font.Bold = !modeloB;
    if (c.numero) Direita(t);
    auto& d = sub->Detail.Add(Elemento(K::DBText, c.campo, x, 0, largura, 4, 7));
    d.Name = c.campo;
    if (c.numero) Direita(d);
    fim[c.campo] = x + largura;
    x += c.largura;
  }
  sub->Detail.Height = 4;
  h.Add(Elemento(K::Line, "", 0, y + 5.5, 197, 0));
  auto& s = h.Add(Elemento(K::SubReport, "", 0, y + 6, 197, 0));
  s.Sub = sub;
  h.Height = y + 6;
  h.BeforePrint = [this, &r](print::TReportBand&) {
    // Two orders share a page: the group breaks before every third.
    ++vQtdePedidos;
    if (RadioGroup2->ItemIndex() == 2) {
      if (vQtdePedidos < 3) {
        r.Groups[0].NovaPagina = false;
      } else {
        r.Groups[0].NovaPagina = true;
        vQtdePedidos = 1;
      }
    }
  };
  print::TReportBand& f = g.Footer;
  f.Height = distribuicao ? 14 : 22;
  f.Add(Elemento(K::Line, "", 0, 0.5, 197, 0));
  auto& tt = f.Add(Elemento(K::Label, "Totais:", 0, 1, 30));
  tt.Font.Bold = true;
  auto total = [&f, &fim](const char* campo, const char* coluna) {
    Direita(f.Add(Elemento(K::DBText, campo, fim[coluna] - 30, 1, 30)));
  };
  total("TOTAL_QUANTIDADE", "QUANTIDADE");
  if (!distribuicao) {
    total("TOTAL_VALOR", "VALOR_TOTAL");
    total("TOTAL_PESO", "PESO_LIQUIDO");
  }
  auto& o = f.Add(Elemento(K::Label, distribuicao ? "Observações:" : "Observações", 0, 6, 30));
  o.Font.Bold = true;
  auto& memo = f.Add(Elemento(K::Memo, "", 30, 6, 167, 8));
  memo.Field = "observacoes_concatenadas";
  memo.Clip = true;
  if (!distribuicao) {
    auto& div = f.Add(Elemento(K::Label,
                               "* Divergência: Favor Verificar ! Produto com problemas cadastrais "
                               "(Ex: Grupo de ICMS)",
                               0, 16, 197));
    div.Name = modeloB ? "ppLabelCadastroB" : "ppLabelCadastro";
    div.Font.Bold = true;
    f.BeforePrint = [this, nome = div.Name](print::TReportBand& b) {
      if (auto* e = b.Find(nome)) e->Visible = divergencia_;
    };
  }
  r.Groups.push_back(std::move(g));
  r.PageFooter.Height = 6;
  auto& data = r.PageFooter.Add(Elemento(K::SysVar, "Impresso em ", 0, 1, 70));
  data.Var = print::TSysVar::DataHora;
  if (modeloB) r.PageFooter.Add(Elemento(K::Label, "Usuário: ", 75, 1, 70)).Name = "ppUsuario";
  auto& pagina = r.PageFooter.Add(Elemento(K::SysVar, "Página ", 150, 1, 47));
  pagina.Var = print::TSysVar::PaginaDeTotal;
  Direita(pagina);
  if (modeloB)
    r.PageFooter.BeforePrint = [this](print::TReportBand& b) {
      if (auto* e = b.Find("ppUsuario"))
        e->Text = "Usuário: " + (Q_Pedidos->Active() && !Q_Pedidos->IsEmpty()
                                     ? Q_Pedidos->FieldByName("USUARIO_DIGITACAO")->AsString()
                                     : std::string());
    };
  r.AfterPrint = [this] { MarcaImpressos(); };
}

void TF_DigitacaoPedidoParametroRelatorio::FormShow(TObject* Sender) {
  TF_Print_Form5::FormShow(Sender);
  if (Lista && Lista->MainTable->Active() && !Lista->MainTable->IsEmpty())
    ModeloImpressao =
        rtl::Trim(ValorConsulta("SELECT MODELO_IMPRESSAO_PEDIDO FROM ZELTA_VEN.PARAMETROS"
                                " WHERE CODIGO_EMPRESA = :E",
                                {{"E", Lista->MainTable->FieldByName("CODIGO_EMPRESA")->Value()}})
                      .AsString());
  if (ModeloImpressao == "B") {
    RadioGroup1->SetItemIndex(0);
    RadioGroup1->SetEnabled(false);
    RadioGroup2->SetItemIndex(1);
    RadioGroup2->SetEnabled(false);
  }
  Label2->SetCaption(
      ValorConsulta("SELECT RAZAO_SOCIAL FROM ZELTA_FIS.EMPRESA WHERE CODIGO_EMPRESA = :E",
                    {{"E", EmpresaAtual()}})
          .AsString());
  CheckBox2->SetEnabled(false);
}

void TF_DigitacaoPedidoParametroRelatorio::RadioGroup1Click(TObject*) {
  CheckBox2->SetEnabled(RadioGroup1->ItemIndex() == 2);
  if (RadioGroup1->ItemIndex() == 1) RadioGroup2->SetItemIndex(2);
}

void TF_DigitacaoPedidoParametroRelatorio::RadioGroup2Click(TObject*) {
  if (RadioGroup2->ItemIndex() == 0 && RadioGroup1->ItemIndex() == 1) {
    MessageDlg("Opção não permitida para \"Venda (Matricial)\"", mtInformation, {mbOK});
    RadioGroup2->SetItemIndex(2);
  }
}

void TF_DigitacaoPedidoParametroRelatorio::B_VisualizaClick(TObject*) {
  Imprime(true);
}

void TF_DigitacaoPedidoParametroRelatorio::B_ImprimeClick(TObject*) {
  Imprime(false);
}

void TF_DigitacaoPedidoParametroRelatorio::AbreItens() {
  Q_ItemPedido->Close();
  Q_ItemPedido->ParamByName("sequencial_pedido")
      ->SetValue(Q_Pedidos->Active() && !Q_Pedidos->Eof()
                     ? Q_Pedidos->FieldByName("SEQUENCIAL_PEDIDO")->Value()
                     : rtl::Variant(std::int64_t{0}));
  Q_ItemPedido->Open();
}

void TF_DigitacaoPedidoParametroRelatorio::Imprime(bool visualiza) {
  const bool filtrado = Q_Pedidos->Filtered();
  Q_Pedidos->Close();
  Q_Pedidos->Open();
  Q_Pedidos->First();
  AbreItens();
  divergencia_ = false;
  for (Q_ItemPedido->First(); !Q_ItemPedido->Eof(); Q_ItemPedido->Next())
    if (Q_ItemPedido->FieldByName("PROBLEMA_CADASTRAL")->AsString() == "*") divergencia_ = true;
  if (ModeloImpressao == "B") return Emite(RepModeloB, visualiza);
  switch (RadioGroup1->ItemIndex()) {
    case 0:
      return Emite(Report1, visualiza);
    case 1:
      return ImprimeMatricial(visualiza);
    case 2:
      if (CheckBox2->Checked() || filtrado) {
        Q_Pedidos->SetFiltered(false);
        if (Q_Pedidos->Filter().find("IMPRESSO = 0") == std::string::npos)
          Q_Pedidos->SetFilter(Q_Pedidos->Filter().empty()
                                   ? " IMPRESSO = 0 "
                                   : Q_Pedidos->Filter() + " AND IMPRESSO = 0 ");
        Q_Pedidos->SetFiltered(true);
      }
      return Emite(Report2, visualiza);
    default:
      return;
  }
}

void TF_DigitacaoPedidoParametroRelatorio::AntesDoRelatorio(print::TReport& r) {
  if (!logoCarregado_) {
    logo_ = relpedidos::ArquivoLogotipo("pedidos_venda_logo.png");
    logoCarregado_ = true;
  }
  vQtdePedidos = 1;
  r.Groups[0].NovaPagina = RadioGroup2->ItemIndex() == 1;
}

void TF_DigitacaoPedidoParametroRelatorio::Emite(print::TReport& r, bool visualiza) {
  AntesDoRelatorio(r);
  if (visualiza) {
    VisualizaRelatorio(r);
    return;
  }
  print::ImprimeRelatorio(r.Prepare());
  if (r.AfterPrint) r.AfterPrint();
}

void TF_DigitacaoPedidoParametroRelatorio::MarcaImpressos() {
  // The orders that went to the printer, all in one step.
  std::vector<rtl::Variant> chaves;
  for (Q_Pedidos->First(); !Q_Pedidos->Eof(); Q_Pedidos->Next())
    chaves.push_back(Q_Pedidos->FieldByName("SEQUENCIAL_PEDIDO")->Value());
  data::TDatabase& db = Database1();
  const bool proprio = !db.InTransaction();
  if (proprio) db.StartTransaction();
  try {
    for (const rtl::Variant& chave : chaves) {
      Q_Pedido_Impresso->ParamByName("SEQUENCIAL_PEDIDO")->SetValue(chave);
      Q_Pedido_Impresso->ExecSQL();
    }
    if (proprio) db.Commit();
  } catch (...) {
    if (proprio && db.InTransaction()) db.Rollback();
    throw;
  }
}

void TF_DigitacaoPedidoParametroRelatorio::ImprimeMatricial(bool visualiza) {
  const bool umPorPagina = RadioGroup2->ItemIndex() == 1;
  auto compoe = [this, umPorPagina](bool preview) {
    RDprint1.TamanhoQteLinhas = umPorPagina ? 33 : 66;
    RDprint1.TamanhoQteColunas = 80;
    RDprint1.OpcoesPreview.Preview = preview;
    RDprint1.Abrir();
    int topo = 1, contador = 1, impressos = 0;
    const int total = Q_Pedidos->RecordCount();
    for (Q_Pedidos->First(); !Q_Pedidos->Eof(); Q_Pedidos->Next()) {
      imprimePedidoMatricial(topo);
      if (++impressos == total) break;
      if (umPorPagina || contador == 2) {
        RDprint1.Novapagina();
        topo = 1;
        contador = 1;
      } else {
        topo = 35;
        contador = 2;
      }
    }
  };
  if (visualiza) {
    // Printing from the preview composes the job again for the printer and marks its orders.
    RDprint1.OnImprimirPreview = [this, compoe] {
      compoe(false);
      RDprint1.Fechar();
      MarcaImpressos();
    };
    compoe(true);
    RDprint1.Fechar();
    RDprint1.OnImprimirPreview = nullptr;
    return;
  }
  compoe(false);
  RDprint1.Fechar();
  MarcaImpressos();
}

void TF_DigitacaoPedidoParametroRelatorio::imprimePedidoMatricial(int t) {
  data::TDataSet& p = *Q_Pedidos;
  auto txt = [](data::TDataSet& d, const char* campo) {
    data::TField* f = d.FindField(campo);
    return !f || f->IsNull() ? std::string() : f->AsString();
  };
  auto corta = [](const std::string& s, std::size_t n) { return rtl::Copy(s, 1, n); };
  const std::string regra(80, '-');
  RDprint1.Imp(t + 1, 2, "PEDIDO " + txt(p, "NUMERO_PEDIDO"));
  RDprint1.ImpD(t + 1, 80,
                "DATA " + (p.FieldByName("DATA_EMISSAO")->IsNull()
                               ? std::string()
                               : rtl::FormatDateTime("dd/mm/yyyy",
                                                     p.FieldByName("DATA_EMISSAO")->AsDateTime())));
  RDprint1.Imp(t + 2, 1, regra);
  RDprint1.Imp(
      t + 3, 2,
      corta("CLIENTE    " + txt(p, "CODIGO_CLIENTE") + " - " + txt(p, "NOME_CLIENTE"), 49));
  RDprint1.Imp(t + 3, 50, corta("VENDEDOR " + txt(p, "NOME_FANTASIA_REPRESENTANTE"), 40));
  RDprint1.Imp(t + 4, 2, "ENDERECO   " + txt(p, "CLIENTE_ENDERECO_NUMERO"));
  RDprint1.Imp(t + 4, 50, "BAIRRO   " + txt(p, "CLIENTE_BAIRRO"));
  RDprint1.Imp(t + 5, 2, "CIDADE     " + txt(p, "CLIENTE_CIDADE") + "-" + txt(p, "CLIENTE_UF"));
  RDprint1.Imp(t + 5, 50, "FONE     " + txt(p, "FONE_CLIENTE"));
  RDprint1.Imp(
      t + 6, 2,
      "COND PAGTO " + txt(p, "DESCRICAO_CONDICAO_PAGAMENTO") + " - " + txt(p, "ESPECIE_COBRANCA"));
  RDprint1.Imp(t + 7, 1, regra);
  RDprint1.Imp(t + 8, 2, "PRODUTO");
  RDprint1.Imp(t + 8, 10, "DESCRIÇÃO");
  RDprint1.Imp(t + 8, 52, "UNID.");
  RDprint1.Imp(t + 8, 60, "QTDE");
  RDprint1.ImpD(t + 8, 80, "UNITÁRIO");
  RDprint1.Imp(t + 9, 1, regra);
  AbreItens();
  int linha = t + 10;
  for (Q_ItemPedido->First(); !Q_ItemPedido->Eof(); Q_ItemPedido->Next()) {
    if (linha == t + 28) {
      // The order goes on on a new page; the mark stands at this order's own line.
      RDprint1.ImpD(t + 28, 80, "**Continua**");
      RDprint1.Novapagina();
      linha = t + 11;
    }
    data::TDataSet& i = *Q_ItemPedido;
    const bool quatro = i.FieldByName("QTDE_DECIMAL")->AsFloat() >= 3;
    RDprint1.Imp(linha, 2, txt(i, "CODIGO_PRODUTO"));
    RDprint1.Imp(linha, 10, corta(txt(i, "NOME"), 40));
    RDprint1.Imp(linha, 52, txt(i, "TIPO_UNIDADE_MEDIDA_PRODUTO"));
    RDprint1.Imp(linha, 60, Num(i.FieldByName("QUANTIDADE")->Value(), ",0.00#"));
    RDprint1.ImpD(linha, 80,
                  Num(i.FieldByName("VALOR_UNITARIO")->Value(), quatro ? ",0.0000#" : ",0.00#"));
    ++linha;
  }
  RDprint1.Imp(t + 28, 3, "FAVOR CONFERIR A MERCADORIA NO ATO DA ENTREGA");
  RDprint1.Imp(t + 29, 3, "NAO ACEITAREMOS RECLAMACOES POSTERIORES");
}

void ImprimePedidosSelecionados(TF_DigitacaoPedido& lista) {
  auto* janela = vcl::Create<TF_DigitacaoPedidoParametroRelatorio>(nullptr);
  try {
    janela->Lista = &lista;
    // The selected orders found by their keys: asked order by order, the selection was looked
    // for in each order of the company's history.
    SubstituiTextoSQL(
        *janela->Q_Pedidos, "/*FILTRO*/",
        " AND PEDIDO.SEQUENCIAL_PEDIDO IN (SELECT NUMERO FROM ZELTA.CLAUSULA_IN WHERE CHAVE = 2) ");
    janela->ShowModal();
  } catch (...) {
    janela->Free();
    throw;
  }
  janela->Free();
}
