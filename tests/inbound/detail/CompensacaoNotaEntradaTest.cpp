// What a note settles besides its own payables, driven as a clerk: the open receivables of the
// supplier as a client offered and ticked into offsets, the supplier's advances attached when
// liquidated, and the page of the offset receivables.
#include <algorithm>

#include "inbound/detail/U_Nota_Entrada_Detalhe_Titulo_Adiantamento.h"
#include "inbound/detail/U_Nota_Entrada_Detalhe_Titulos_Compensacao.h"
#include "tests/inbound/NotasEntradaFixture.h"

namespace {

// A receivable of the demo's client of inbound notes.
struct TReceber {
  const char* numero;
  double valor;
  double recebido;
  bool baixado;
  int empresa;
  int moeda;
  const char* especie;  // "DUP" or "BOL"
  int diasVencimento;
};

class CompensacaoTest : public NotasEntradaTest {
 public:
  std::int64_t Especie(const char* codigo) {
    rtl::Variant v = Scalar(
        "SELECT MIN(SEQUENCIAL_ESPECIE_TITULO) FROM ZELTA_FIN.ESPECIE_TITULO"
        " WHERE CODIGO_ESPECIE = :C",
        {{"C", std::string(codigo)}});
    if (!v.IsNull()) return v.AsInteger();
    const std::int64_t k = hostdb::NextVal(db(), "ZELTA_FIN.SQ_ESPECIE_TITULO");
    Exec(
        "INSERT INTO ZELTA_FIN.ESPECIE_TITULO (SEQUENCIAL_ESPECIE_TITULO, CODIGO_ESPECIE,"
        " DESCRICAO) VALUES (:K, :C, :C)",
        {{"K", k}, {"C", std::string(codigo)}});
    return k;
  }
  std::int64_t Receber(const TReceber& r, std::int64_t cliente = hostdb::kClienteEntradaDemo) {
    const std::int64_t k = hostdb::NextVal(db(), "ZELTA_FIN.SQ_TITULO_RECEBER");
    Exec(
        "INSERT INTO ZELTA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA,"
        " CODIGO_EMPRESA_LOCAL, NUMERO_TITULO, VALOR, VALOR_RECEBIDO, DATA_EMISSAO,"
        " DATA_VENCIMENTO, DATA_BAIXA, CODIGO_CLIENTE, CODIGO_INDICE,"
        " SEQUENCIAL_ESPECIE_TITULO)"
        " VALUES (:K, :E, :E, :N, :V, :R, :EMI, :VENC, :BX, :C, :M, :ESP)",
        {{"K", k},
         {"E", r.empresa},
         {"N", std::string(r.numero)},
         {"V", r.valor},
         {"R", r.recebido},
         {"EMI", Hoje() - 30},
         {"VENC", Hoje() + r.diasVencimento},
         {"BX", r.baixado ? rtl::Variant(Hoje() - 1) : rtl::Variant()},
         {"C", cliente},
         {"M", r.moeda},
         {"ESP", Especie(r.especie)}});
    return k;
  }
  void Compensa(std::int64_t nota, std::int64_t titulo) {
    Exec(
        "INSERT INTO ZELTA_MAT.NOTA_ENTRADA_COMPENSACAO (ID_NOTA_ENTRADA_COMPENSACAO,"
        " SEQUENCIAL_NOTA_ENTRADA, SEQUENCIAL_TITULO_RECEBER)"
        " VALUES (ZELTA_MAT.SQ_NOTA_ENTRADA_COMPENSACAO.NEXTVAL, :N, :T)",
        {{"N", nota}, {"T", titulo}});
  }
  std::vector<std::string> Compensados(std::int64_t nota) {
    std::vector<std::string> r;
    data::TQuery q(&db());
    q.SetSQLText(
        "SELECT T.NUMERO_TITULO FROM ZELTA_MAT.NOTA_ENTRADA_COMPENSACAO C"
        "  JOIN ZELTA_FIN.TITULO_RECEBER T"
        "    ON T.SEQUENCIAL_TITULO_RECEBER = C.SEQUENCIAL_TITULO_RECEBER"
        " WHERE C.SEQUENCIAL_NOTA_ENTRADA = :N AND C.SEQUENCIAL_TITULO_PAGAR IS NULL"
        " ORDER BY C.ID_NOTA_ENTRADA_COMPENSACAO");
    q.ParamByName("N")->SetAsInteger(nota);
    for (q.Open(); !q.Eof(); q.Next()) r.push_back(q.Fields()[0]->AsString());
    return r;
  }
  std::vector<std::string> ListadosChave3() {
    std::vector<std::string> r;
    data::TQuery q(&db());
    q.SetSQLText(
        "SELECT T.NUMERO_TITULO FROM ZELTA.CLAUSULA_IN C JOIN ZELTA_FIN.TITULO_RECEBER T"
        "  ON T.SEQUENCIAL_TITULO_RECEBER = C.NUMERO WHERE C.CHAVE = 3"
        " ORDER BY T.NUMERO_TITULO");
    for (q.Open(); !q.Eof(); q.Next()) r.push_back(q.Fields()[0]->AsString());
    return r;
  }
  // The numbers the dialog's grid shows, in its order.
  static std::vector<std::string> Mostrados(TF_Nota_Entrada_Detalhe_Titulos_Compensacao& f) {
    std::vector<std::string> r;
    vcl::TcxGridDBTableView& v = *f.view_Titulo;
    for (int i = 0; i < v.ViewRowCount(); ++i) r.push_back(v.CellText(i, 2));
    return r;
  }
  static std::vector<std::string> Marcados(TF_Nota_Entrada_Detalhe_Titulos_Compensacao& f) {
    std::vector<std::string> r;
    data::TQuery& q = *f.Q_Titulo_Compensacao;
    for (q.First(); !q.Eof(); q.Next())
      if (q.FieldByName("SELECIONADO")->AsInteger() == 1)
        r.push_back(q.FieldByName("NUMERO_TITULO")->AsString());
    q.First();
    return r;
  }
};

}  // namespace

TEST_F(CompensacaoTest, OnlyTheClientsOpenReceivablesNotYetOffsetAgainstTheNoteAreOffered) {
  const std::int64_t nota = Chave(45101), outra = Chave(45104);
  struct Caso {
    TReceber titulo;
    bool oferecido;
  } casos[] = {
      {{"R-ABERTO", 500, 0, false, 1, 1, "DUP", 10}, true},
      {{"R-PARCIAL", 800, 300, false, 1, 1, "DUP", 5}, true},
      {{"R-BAIXADO", 200, 0, true, 1, 1, "DUP", 3}, false},
      {{"R-RECEBIDO", 150, 150, false, 1, 1, "DUP", 4}, false},
      {{"R-DOLAR", 90, 0, false, 1, 2, "DUP", 6}, false},
      {{"R-EMPRESA8", 70, 0, false, 8, 1, "DUP", 7}, false},
      {{"R-NESTA", 60, 0, false, 1, 1, "DUP", 8}, false},
      {{"R-OUTRA", 40, 0, false, 1, 1, "DUP", 9}, true},
  };
  std::vector<std::string> esperados;
  for (const Caso& c : casos) {
    const std::int64_t k = Receber(c.titulo);
    if (std::string(c.titulo.numero) == "R-NESTA") Compensa(nota, k);
    if (std::string(c.titulo.numero) == "R-OUTRA") Compensa(outra, k);
  }
  // By due date.
  for (const char* n : {"R-PARCIAL", "R-OUTRA", "R-ABERTO"}) esperados.push_back(n);
  Receber({"R-OUTRO-CLIENTE", 100, 0, false, 1, 1, "DUP", 2}, hostdb::kClienteInativoEntradaDemo);

  Abre();
  NoDetalhe(45101, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
    auto* f = new TF_Nota_Entrada_Detalhe_Titulos_Compensacao(&d);
    f->vSequencialNotaEntrada = static_cast<double>(nota);
    ASSERT_TRUE(f->AbreTitulos(rtl::Variant(hostdb::kClienteEntradaDemo), rtl::Variant(1),
                               rtl::Variant(1)));
    dialogos.Modal("F_Nota_Entrada_Detalhe_Titulos_Compensacao", [&](vcl::TForm&) {
      EXPECT_EQ(Mostrados(*f), esperados);
      EXPECT_EQ(f->view_Titulo->FooterSummaryText(0), "1.040,00") << "500 + 500 + 40 open";
      EXPECT_EQ(f->grdTitulo->ShownText(0, 10), "500,00") << "the partly received one";
      EXPECT_EQ(f->grdTitulo->ShownText(1, 6), "MERCADO BOM PREÇO LTDA");
      EXPECT_LT(f->btnAdiciona->Left(), f->B_Sair->Left()) << "\"&OK\" before \"&Cancela\"";
      EXPECT_EQ(f->B_Sair->Caption(), "&Cancela");
      testsupport::Screenshot(*f, "nota_entrada_titulos_compensacao");
      vcl::UserClick(f->B_Sair);
    });
    f->ShowModal();
    EXPECT_FALSE(f->InseriuCompensacao);
    f->Free();
    // Any currency and any company: 0 or nothing for either.
    auto* g = new TF_Nota_Entrada_Detalhe_Titulos_Compensacao(&d);
    g->vSequencialNotaEntrada = static_cast<double>(nota);
    g->AbreTitulos(rtl::Variant(hostdb::kClienteEntradaDemo), rtl::Variant(0), rtl::Variant());
    EXPECT_EQ(g->Q_Titulo_Compensacao->RecordCount(), 5);
    g->Free();
  });
  EXPECT_EQ(Compensados(nota), std::vector<std::string>{"R-NESTA"}) << "nothing written";
  EXPECT_EQ(dialogos.Pending(), 0);
}

TEST_F(CompensacaoTest, TheSelectionButtonsSeeOnlyTheRowsTheFilteredGridShows) {
  const std::int64_t nota = Chave(45101);
  // Four duplicates and two slips, due one day apart.
  const char* numeros[] = {"D1", "B1", "D2", "D3", "B2", "D4"};
  for (int i = 0; i < 6; ++i)
    Receber({numeros[i], 100.0 + i, 0, false, 1, 1, numeros[i][0] == 'D' ? "DUP" : "BOL", i + 1});
  struct Passo {
    const char* botao;  // clicked; "filtro"/"sem filtro" set or lift the filter
    std::vector<std::string> marcados;
  } passos[] = {
      {"filtro", {}},
      {"Selecionar Todos", {"D1", "D2", "D3", "D4"}},
      {"sem filtro", {"D1", "D2", "D3", "D4"}},
      {"Inverter Seleção", {"B1", "B2"}},
      {"filtro", {"B1", "B2"}},
      {"Inverter Seleção", {"D1", "B1", "D2", "D3", "B2", "D4"}},
      {"Desmarcar Todos", {"B1", "B2"}},
      {"Selecionar Todos", {"D1", "B1", "D2", "D3", "B2", "D4"}},
      {"sem filtro", {"D1", "B1", "D2", "D3", "B2", "D4"}},
      {"Desmarcar Todos", {}},
      {"filtro", {}},
      {"Selecionar Todos", {"D1", "D2", "D3", "D4"}},
      {"sem filtro", {"D1", "D2", "D3", "D4"}},
      {"toque B2", {"D1", "D2", "D3", "B2", "D4"}},
      {"filtro", {"D1", "D2", "D3", "B2", "D4"}},
  };
  Abre();
  NoDetalhe(45101, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
    auto* f = new TF_Nota_Entrada_Detalhe_Titulos_Compensacao(&d);
    f->vSequencialNotaEntrada = static_cast<double>(nota);
    ASSERT_TRUE(f->AbreTitulos(rtl::Variant(hostdb::kClienteEntradaDemo), rtl::Variant(1),
                               rtl::Variant(1)));
    dialogos.Modal("F_Nota_Entrada_Detalhe_Titulos_Compensacao", [&](vcl::TForm&) {
      vcl::TcxGridDBTableView& v = *f->view_Titulo;
      // Nothing ticked: "&OK" warns and the dialog stays.
      dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrOk, "Não há Títulos selecionados!");
      vcl::UserClick(f->btnAdiciona);
      EXPECT_EQ(f->ModalResult(), vcl::mrNone);
      for (const Passo& p : passos) {
        SCOPED_TRACE(p.botao);
        const std::string b = p.botao;
        if (b == "filtro") {
          v.UserFilterColumn(3, {"DUP"});  // "Espécie"
          EXPECT_EQ(Mostrados(*f), (std::vector<std::string>{"D1", "D2", "D3", "D4"}));
        } else if (b == "sem filtro") {
          v.ClearFilter();
        } else if (b == "toque B2") {
          v.UserToggleCheck(4, 0);
        } else if (b == "Selecionar Todos") {
          vcl::UserClick(f->b_MarcarTodos);
        } else if (b == "Desmarcar Todos") {
          vcl::UserClick(f->b_DesmarcarTodos);
        } else {
          vcl::UserClick(f->b_InverterSelecao);
        }
        std::vector<std::string> esperados = p.marcados;
        EXPECT_EQ(Marcados(*f), esperados);
      }
      // Filtered, "&OK" sees only the ticked rows shown: B2 stays out.
      EXPECT_EQ(f->contaSelecionados(), 4);
      testsupport::Screenshot(*f, "nota_entrada_titulos_compensacao_filtro");
      vcl::UserClick(f->btnAdiciona);
      EXPECT_EQ(f->ModalResult(), vcl::mrOk);
    });
    f->ShowModal();
    EXPECT_TRUE(f->InseriuCompensacao);
    f->Free();
    // The receivables just offset are not offered again.
    auto* g = new TF_Nota_Entrada_Detalhe_Titulos_Compensacao(&d);
    g->vSequencialNotaEntrada = static_cast<double>(nota);
    g->AbreTitulos(rtl::Variant(hostdb::kClienteEntradaDemo), rtl::Variant(1), rtl::Variant(1));
    EXPECT_EQ(Mostrados(*g), (std::vector<std::string>{"B1", "B2"}));
    g->Free();
  });
  EXPECT_EQ(Compensados(nota), (std::vector<std::string>{"D1", "D2", "D3", "D4"}))
      << "by due date, no payable yet";
  EXPECT_EQ(ListadosChave3(), (std::vector<std::string>{"D1", "D2", "D3", "D4"}))
      << "left under key 3 for the add";
  EXPECT_EQ(dialogos.Pending(), 0);
}

namespace {

// An advance or contract title of a supplier, its purchase order and what already used it.
struct TAdiantamento {
  const char* numero;
  char origem;
  std::int64_t fornecedor;
  int empresa;
  double valor;
  bool liquidado;
  int anoOrdem, numeroOrdem;  // 0: none
  double usadoOutraNota;      // by a due date of another note
  double compensado;          // paid other payables
  double ressarcido;          // refund receivables
  const char* origemMostrada;
  double aberto;  // < 0: not listed
};

class AdiantamentoTest : public CompensacaoTest {
 public:
  std::int64_t Adiantamento(const TAdiantamento& a, std::int64_t outraNota) {
    const std::int64_t k = hostdb::NextVal(db(), "ZELTA_FIN.SQ_TITULO_PAGAR");
    Exec(
        "INSERT INTO ZELTA_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA,"
        " NUMERO_TITULO, VALOR, CODIGO_FORNECEDOR, DATA_EMISSAO, DATA_VENCIMENTO, DATA_BAIXA,"
        " ORIGEM) VALUES (:K, :E, :N, :V, :F, :EMI, :VENC, :BX, :O)",
        {{"K", k},
         {"E", a.empresa},
         {"N", std::string(a.numero)},
         {"V", a.valor},
         {"F", a.fornecedor},
         {"EMI", Hoje() - 20},
         {"VENC", Hoje() - 10},
         {"BX", a.liquidado ? rtl::Variant(Hoje() - 10) : rtl::Variant()},
         {"O", std::string(1, a.origem)}});
    const std::int64_t id = 880000 + k;
    Exec(
        "INSERT INTO ZELTA_FIN.ADIANTAMENTO_FORNECEDOR (ID_ADIANTAMENTO_FORNECEDOR,"
        " SEQUENCIAL_TITULO_PAGAR, VALOR_ADIANTAMENTO, ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA)"
        " VALUES (:I, :K, :V, :A, :NO)",
        {{"I", id},
         {"K", k},
         {"V", a.valor},
         {"A", a.anoOrdem ? rtl::Variant(a.anoOrdem) : rtl::Variant()},
         {"NO", a.numeroOrdem ? rtl::Variant(a.numeroOrdem) : rtl::Variant()}});
    if (a.usadoOutraNota > 0)
      Exec(
          "INSERT INTO ZELTA_MAT.VENCIMENTOS_NOTA (ID_VENCIMENTO_NOTA, SEQUENCIAL_NOTA_ENTRADA,"
          " SEQUENCIAL_TITULO_PAGAR, VALOR_PAGO)"
          " VALUES (ZELTA_MAT.SQ_VENCIMENTOS_NOTA.NEXTVAL, :N, :K, :V)",
          {{"N", outraNota}, {"K", k}, {"V", a.usadoOutraNota}});
    if (a.compensado > 0)
      Exec(
          "INSERT INTO ZELTA_FIN.PAGAMENTO_TIT_COM_ADIANTAMENTO (SEQUENCIAL_TITULO_PAGAR,"
          " SEQUENCIAL_TITULO_ADIANTAMENTO, VALOR_PAGO) VALUES (:P, :K, :V)",
          {{"P", k + 1000000}, {"K", k}, {"V", a.compensado}});
    if (a.ressarcido > 0) {
      const std::int64_t r = Receber({"RESSARC", a.ressarcido, 0, false, 1, 1, "DUP", 30});
      Exec(
          "INSERT INTO ZELTA_FIN.ADIANTAMENTO_RESARCIMENTO (ID_ADIANTAMENTO_FORNECEDOR,"
          " SEQUENCIAL_TITULO_RECEBER) VALUES (:I, :R)",
          {{"I", id}, {"R", r}});
    }
    return k;
  }
  std::string NotaDoTitulo(const char* numero) {
    return Texto(
        "SELECT SEQUENCIAL_NOTA_ENTRADA FROM ZELTA_FIN.TITULO_PAGAR WHERE NUMERO_TITULO = :N",
        {{"N", std::string(numero)}});
  }
  // A branch of the note's supplier (its CNPJ's head office) and company 8 a branch of 1.
  std::int64_t Filiais() {
    const std::string matriz =
        Texto("SELECT CGC FROM ZELTA_MAT.FORNECEDOR WHERE CODIGO_FORNECEDOR = :F",
              {{"F", hostdb::kFornecedorEntradaDemo}});
    const std::int64_t filial = 887091;
    Exec(
        "INSERT INTO ZELTA_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL, NOME_FANTASIA, CGC,"
        " CGC_MATRIZ, UF, SITUACAO, TIPO_PESSOA) VALUES (:C, 'FILIAL DO FORNECEDOR', 'FILIAL',"
        " :CGC, :M, 'RS', 'A', 'J')",
        {{"C", filial}, {"CGC", hostdb::CnpjComDigitos("112223330002")}, {"M", matriz}});
    if (Scalar("SELECT COUNT(*) FROM ZELTA_FIS.FILIAL WHERE CODIGO_EMPRESA = 1"
               " AND CODIGO_EMPRESA_FILIAL = 8")
            .AsInteger() == 0)
      Exec("INSERT INTO ZELTA_FIS.FILIAL (CODIGO_EMPRESA, CODIGO_EMPRESA_FILIAL) VALUES (1, 8)");
    return filial;
  }
};

}  // namespace

TEST_F(AdiantamentoTest, TheSupplierGroupsOpenAdvancesAreListedAndOnlyLiquidatedOnesAttach) {
  const std::int64_t nota = Chave(45101), outra = Chave(45104);
  const std::int64_t filial = Filiais();
  const std::int64_t f = hostdb::kFornecedorEntradaDemo;
  const TAdiantamento casos[] = {
      {"AD-OC", 'A', f, 1, 1000, true, 2026, 15, 0, 0, 0, "Adiantamento", 1000},
      {"AD-ABERTO", 'A', f, 1, 700, false, 2026, 16, 0, 0, 0, "Adiantamento", 700},
      {"AD-FILIAL-FORN", 'A', filial, 1, 300, true, 0, 0, 0, 0, 0, "Adiantamento", 300},
      {"AD-FILIAL-EMP", 'A', f, 8, 250, true, 0, 0, 0, 0, 0, "Adiantamento", 250},
      {"CT-LIQUIDADO", 'T', f, 1, 480, true, 0, 0, 0, 0, 0, "Contratos", 480},
      {"AD-PARTE-USADA", 'A', f, 1, 900, true, 0, 0, 400, 100, 150, "Adiantamento", 250},
      {"AD-USADO", 'A', f, 1, 300, true, 0, 0, 300, 0, 0, "", -1},
      {"AD-RESSARCIDO", 'A', f, 1, 200, true, 0, 0, 0, 0, 200, "", -1},
      {"AD-OUTRA-EMP", 'A', f, 5, 90, true, 0, 0, 0, 0, 0, "", -1},
      {"AD-OUTRO-FORN", 'A', hostdb::kFornecedorEnergiaDemo, 1, 80, true, 0, 0, 0, 0, 0, "", -1},
      {"MAT-LIQUIDADO", 'M', f, 1, 70, true, 0, 0, 0, 0, 0, "", -1},
  };
  for (const TAdiantamento& a : casos) Adiantamento(a, outra);
  Abre();
  NoDetalhe(45101, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
    auto* j = new TF_Nota_Entrada_Detalhe_Titulo_Adiantamento(&d, &d);
    ASSERT_TRUE(j->AbreTitulos(Texto("SELECT CGC FROM ZELTA_MAT.FORNECEDOR"
                                     " WHERE CODIGO_FORNECEDOR = :F",
                                     {{"F", f}}),
                               rtl::Variant(1)));
    dialogos.Modal("F_Nota_Entrada_Detalhe_Titulo_Adiantamento", [&](vcl::TForm&) {
      data::TQuery& q = *j->Q_Titulo_Adiantamento;
      std::vector<std::string> listados;
      for (q.First(); !q.Eof(); q.Next()) {
        const std::string numero = q.FieldByName("NUMERO_TITULO")->AsString();
        listados.push_back(numero);
        for (const TAdiantamento& a : casos) {
          if (numero != a.numero) continue;
          SCOPED_TRACE(numero);
          EXPECT_DOUBLE_EQ(q.FieldByName("VALOR_ABERTO")->AsFloat(), a.aberto);
          EXPECT_EQ(q.FieldByName("DESCRICAO_ORIGEM")->AsString(), a.origemMostrada);
          EXPECT_DOUBLE_EQ(q.FieldByName("RESSARCIMENTO_ABERTO")->AsFloat(), a.ressarcido);
        }
      }
      // The ordered ones first, by year and number; the demo's two advances of the supplier
      // (one liquidated, for the demo's purchase order, one open) with them.
      EXPECT_EQ(listados.size(), 8u);
      for (const char* demo : {"ADT-0031", "ADT-0032"})
        EXPECT_NE(std::find(listados.begin(), listados.end(), demo), listados.end()) << demo;
      ASSERT_GE(listados.size(), 2u);
      EXPECT_EQ(listados[0], "AD-OC");
      EXPECT_EQ(listados[1], "AD-ABERTO");
      EXPECT_TRUE(j->DBGrid1->Columns(3)->Visible) << "a title with a purchase order";
      EXPECT_EQ(j->DBGrid1->CellText(0, 3), "2026/15");
      testsupport::Screenshot(*j, "nota_entrada_titulo_adiantamento");
      // Its "Sair" and every column inside the clerk's screen.
      EXPECT_LE(j->Width(), 1366);
      // Nothing selected.
      dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrOk,
                      "ATENÇÃO: É necessário selecionar o(s) Titulo(s) !");
      vcl::UserClick(j->SpeedButton1);
      // The liquidated one and the open one: the first attached, the second refused.
      j->DBGrid1->UserClickCell(0, 1, vcl::ssCtrl);
      j->DBGrid1->UserClickCell(1, 1, vcl::ssCtrl);
      dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrOk,
                      "O adiantamento não está liquidado! Efetue a liquidação deste título "
                      "(AD-ABERTO) para poder inclui-lo nos Vencimentos desta Nota!");
      vcl::UserClick(j->SpeedButton1);
      EXPECT_EQ(NotaDoTitulo("AD-OC"), std::to_string(nota));
      EXPECT_EQ(NotaDoTitulo("AD-ABERTO"), "<null>");
      // A branch's advance on its own.
      j->DBGrid1->SelectedRows().Clear();
      for (int r = 0; r < q.RecordCount(); ++r)
        if (j->DBGrid1->CellText(r, 2) == "AD-FILIAL-FORN")
          j->DBGrid1->UserClickCell(r, 1, vcl::ssCtrl);
      vcl::UserClick(j->SpeedButton1);
      EXPECT_EQ(NotaDoTitulo("AD-FILIAL-FORN"), std::to_string(nota));
      EXPECT_TRUE(q.Active()) << "the list read again";
      vcl::UserClick(j->B_Sair);
    });
    j->ShowModal();
    j->Free();
  });
  EXPECT_EQ(dialogos.Pending(), 0);
}

TEST_F(AdiantamentoTest, ThePurchaseOrderColumnShowsOnlyWhenSomeTitleHasAnOrder) {
  const std::int64_t outra = Chave(45104);
  Adiantamento({"AD-SEM-OC", 'A', hostdb::kFornecedorEnergiaDemo, 1, 100, true, 0, 0, 0, 0, 0,
                "Adiantamento", 100},
               outra);
  Abre();
  NoDetalhe(45101, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
    auto* j = new TF_Nota_Entrada_Detalhe_Titulo_Adiantamento(&d, &d);
    ASSERT_TRUE(
        j->AbreTitulos(Texto("SELECT CGC FROM ZELTA_MAT.FORNECEDOR WHERE CODIGO_FORNECEDOR = :F",
                             {{"F", hostdb::kFornecedorEnergiaDemo}}),
                       rtl::Variant(1)));
    dialogos.Modal("F_Nota_Entrada_Detalhe_Titulo_Adiantamento", [&](vcl::TForm&) {
      EXPECT_FALSE(j->DBGrid1->Columns(3)->Visible);
      vcl::UserClick(j->B_Sair);
    });
    j->ShowModal();
    j->Free();
  });
}

TEST_F(CompensacaoTest, TheOffsetsPageShowsWhatEachSettlementReceived) {
  const std::int64_t nota = Chave(45101);
  Exec(
      "UPDATE ZELTA_FIN.PARAMETROS SET UTILIZA_COMPENSACAO_FINANCEIRA = 1"
      " WHERE CODIGO_EMPRESA = 1");
  const std::int64_t liquidado = Receber({"C-LIQUIDADO", 300, 200, false, 1, 1, "DUP", 3});
  const std::int64_t pendente = Receber({"C-PENDENTE", 120, 0, false, 1, 1, "DUP", 6});
  Compensa(nota, liquidado);
  Compensa(nota, pendente);
  Compensa(Chave(45104), Receber({"C-OUTRA-NOTA", 50, 0, false, 1, 1, "DUP", 1}));
  // The settlement made two receipts of one amount on the offset receivable, and one on another
  // title; an older receipt of the receivable belongs to no settlement of the offset.
  Exec(
      "UPDATE ZELTA_MAT.NOTA_ENTRADA_COMPENSACAO SET ID_TRANSACAO_LIQUIDACAO = 7001"
      " WHERE SEQUENCIAL_TITULO_RECEBER = :T",
      {{"T", liquidado}});
  struct TRecebimento {
    std::int64_t chave;
    std::int64_t titulo;
    double liquido;
    bool daTransacao;
  } recebimentos[] = {{88751, liquidado, 100, true},
                      {88752, liquidado, 100, true},
                      {88753, pendente, 120, true},
                      {88754, liquidado, 40, false}};
  for (const TRecebimento& r : recebimentos) {
    Exec(
        "INSERT INTO ZELTA_FIN.RECEBIMENTO_FATURA (SEQUENCIAL_RECEBIMENTO_FATURA,"
        " SEQUENCIAL_TITULO_RECEBER, VALOR_LIQUIDO) VALUES (:K, :T, :V)",
        {{"K", r.chave}, {"T", r.titulo}, {"V", r.liquido}});
    if (r.daTransacao)
      Exec(
          "INSERT INTO ZELTA_FIN.TRANSACAO_RECEBER_PAGAR (ID_TRANSACAO,"
          " SEQUENCIAL_RECEBIMENTO_FATURA) VALUES (7001, :K)",
          {{"K", r.chave}});
  }
  Abre();
  NoDetalhe(45101, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
    ASSERT_TRUE(d.PageControl1->UserSelectTab(d.TabSheetCusto));
    ASSERT_TRUE(d.tbsTituloReceber->TabVisible());
    ASSERT_TRUE(d.pgcTitulos->UserSelectTab(d.tbsTituloReceber));
    vcl::TcxGrid& g = *d.grdTituloCompensacao;
    ASSERT_EQ(g.ShownRowCount(), 2);
    struct Linha {
      const char* numero;
      const char* aberto;
      const char* compensado;
    } linhas[] = {{"C-LIQUIDADO", "100,00", "200,00"}, {"C-PENDENTE", "120,00", "0,00"}};
    for (int r = 0; r < 2; ++r) {
      SCOPED_TRACE(linhas[r].numero);
      EXPECT_EQ(g.ShownText(r, 2), linhas[r].numero);
      EXPECT_EQ(g.ShownText(r, 3), linhas[r].aberto);
      EXPECT_EQ(g.ShownText(r, 8), linhas[r].compensado);
    }
    EXPECT_EQ(g.ShownHeader(8), "Valor Compensado");
    EXPECT_EQ(g.ShownFooter(3), "220,00");
    EXPECT_EQ(g.ShownFooter(4), "420,00");
    EXPECT_EQ(g.ShownFooter(8), "200,00");
    testsupport::Screenshot(d, "nota_entrada_titulos_compensados");
  });
}

TEST_F(CompensacaoTest, AReceivableAnotherClerkOffsetMeanwhileIsNotWrittenTwice) {
  const std::int64_t nota = Chave(45101);
  const std::int64_t r1 = Receber({"R-DISPUTADO", 400, 0, false, 1, 1, "DUP", 2});
  Receber({"R-LIVRE", 300, 0, false, 1, 1, "DUP", 4});
  std::unique_ptr<data::TDatabase> outra = db().OpenSecondConnection();
  Abre();
  NoDetalhe(45101, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
    auto* f = new TF_Nota_Entrada_Detalhe_Titulos_Compensacao(&d);
    f->vSequencialNotaEntrada = static_cast<double>(nota);
    ASSERT_TRUE(f->AbreTitulos(rtl::Variant(hostdb::kClienteEntradaDemo), rtl::Variant(1),
                               rtl::Variant(1)));
    dialogos.Modal("F_Nota_Entrada_Detalhe_Titulos_Compensacao", [&](vcl::TForm&) {
      EXPECT_EQ(Mostrados(*f), (std::vector<std::string>{"R-DISPUTADO", "R-LIVRE"}));
      // While the list is open, the other clerk offsets the first against the same note.
      outra->StartTransaction();
      hostdb::Exec(*outra,
                   "INSERT INTO ZELTA_MAT.NOTA_ENTRADA_COMPENSACAO (ID_NOTA_ENTRADA_COMPENSACAO,"
                   " SEQUENCIAL_NOTA_ENTRADA, SEQUENCIAL_TITULO_RECEBER)"
                   " VALUES (ZELTA_MAT.SQ_NOTA_ENTRADA_COMPENSACAO.NEXTVAL, :N, :T)",
                   {{"N", nota}, {"T", r1}});
      outra->Commit();
      vcl::UserClick(f->b_MarcarTodos);
      vcl::UserClick(f->btnAdiciona);
    });
    f->ShowModal();
    EXPECT_TRUE(f->InseriuCompensacao);
    f->Free();
  });
  EXPECT_EQ(Compensados(nota), (std::vector<std::string>{"R-DISPUTADO", "R-LIVRE"}));
  EXPECT_EQ(ListadosChave3(), (std::vector<std::string>{"R-DISPUTADO", "R-LIVRE"}));
  EXPECT_EQ(dialogos.Pending(), 0);
}
