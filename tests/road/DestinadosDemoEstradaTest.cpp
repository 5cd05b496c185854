// The demo's addressed documents walked as a clerk walks them on the host that scripts/run.sh
// starts: company 1's "Importação XML" tab lists a document in every state of its legend, each
// with the history and stored XML its state stands for, its events and consultations answered
// by the demo's tax authority; company 96's "Multi CTe" tab lists the CT-e the freight platform returned, the
// booked one with its note, which keeps the inbound invariants.
#include <map>
#include <set>
#include <string>

#include "hostdb/demo/billing/DemoPlataformaFrete.h"
#include "hostdb/demo/inbound/DemoDestinados.h"
#include "hostdb/standins/StandInsNFe.h"
#include "inbound/import/LeituraImportacaoXml.h"
#include "inbound/intake/U_Notas_Destinadas_Mde.h"
#include "tests/inbound/import/GravacaoImportacaoFixture.h"
#include "tests/road/InvariantesEntrada.h"
#include "tests/road/ListaEntradaMenu.h"
#include "tests/support/Roteiros.h"

namespace {

using testsupport::Roteiro;

// The demo as the host creates it.
class DestinadosDemo : public GravacaoImportacaoTest {
 protected:
  DestinadosDemo() : GravacaoImportacaoTest(true) {}

  // The list as the host's menu opens it for company 1.
  void AbreDoMenu() {
    lista = ListaEntradaDoMenu(menu);
    ASSERT_NE(lista, nullptr);
  }
  std::unique_ptr<testsupport::MenuHost> menu;

  // The tab chosen and searched as the clerk does, on its first period (the demo day).
  data::TQuery& AbaImportacaoXml() {
    lista->pgPrincipal->UserSelectTab(lista->tsImportacaoXML);
    vcl::UserClick(lista->btnLocaliza);
    return *lista->Q_ImportacaoXML;
  }
  std::string UltimoEvento(const std::string& chave) {
    return Texto(
        "SELECT EVENTO FROM ZELTA_NFE.HISTORICO_MANIFESTO WHERE ID_HISTORICO_MANIFESTO ="
        " (SELECT MAX(ID_HISTORICO_MANIFESTO) FROM ZELTA_NFE.HISTORICO_MANIFESTO"
        "   WHERE CHAVE_ACESSO = :C)",
        {{"C", chave}});
  }
  std::string XmlGuardado(const std::string& chave) {
    return Texto("SELECT ARQUIVO_XML FROM ZELTA_FIS.MDE_XMLNFE WHERE CHAVE = :C", {{"C", chave}});
  }
  // How the grid draws the row of that key (its emitter's cell).
  vcl::TCellStyle Pintura(const std::string& chave) {
    vcl::TcxGridDBTableView& v = *lista->view_ImportacaoXML;
    int coluna = 0;
    while (coluna < v.VisibleColumnCount() && v.VisibleColumns(coluna)->FieldName != "NOMEEMITENTE")
      ++coluna;
    v.Invalidate();
    for (int r = 0; r < v.ViewRowCount(); ++r) {
      data::TRowPeek peek(*lista->Q_ImportacaoXML, v.RecordIndex(r));
      if (lista->Q_ImportacaoXML->FieldByName("CHAVE")->AsString() == chave)
        return v.CellPaint(r, coluna).Own;
    }
    ADD_FAILURE() << chave << " is not shown";
    return {};
  }
  // The key of company 1's addressed document the README's road names first in that state.
  std::string ChaveDoRoteiro(const std::string& rotulo, const std::string& estado) {
    for (const auto& [numero, descrito] : Roteiro("Addressed documents").Descritos(rotulo))
      if (descrito == estado)
        return Texto("SELECT MIN(CHAVE) FROM ZELTA_FIS.MDE_CONSULTARETORNO"
                     " WHERE CODIGO_EMPRESA = 1 AND NNF = :N AND NOTA_ENTRADA IS NULL",
                     {{"N", numero}});
    ADD_FAILURE() << "the README names no " << rotulo << " " << estado;
    return "";
  }
  std::string ChaveDe(std::int64_t id) {
    return Texto("SELECT CHAVE FROM ZELTA_FIS.MDE_CONSULTARETORNO WHERE ID_MDECONSULTARETORNO = :I",
                 {{"I", id}});
  }
  // The row of that key ticked in the tab, as the clerk clicks its box.
  void Marca(const std::string& chave) {
    data::TQuery& q = *lista->Q_ImportacaoXML;
    ASSERT_TRUE(q.Locate("CHAVE", rtl::Variant(chave)));
    vcl::TcxGridDBTableView* v = lista->view_ImportacaoXML;
    int caixa = 0;
    while (v->VisibleColumns(caixa)->FieldName != "CHECK") ++caixa;
    v->UserToggleCheck(v->FocusedRow(), caixa);
  }
  // "Manifestação" with the event the dialog starts on sent.
  void Manifesta(const std::string& evento) {
    dialogos.Modal("F_Notas_Destinadas_Mde", [evento](vcl::TForm& f) {
      auto& m = dynamic_cast<TF_Notas_Destinadas_Mde&>(f);
      EXPECT_EQ(m.cbEvento->Text(), evento);
      vcl::UserClick(m.btnEnvia);
    });
    vcl::UserClick(lista->b_mde);
  }
};

// The recipient's events go to the demo's tax authority as the run command starts it, which
// knows the demo's documents and the events registered on them before.
TEST_F(DestinadosDemo, ThePendingNFeIsAcknowledgedAtTheDemosTaxAuthority) {
  const std::string pendente = ChaveDoRoteiro("FRIGOMAQ's NF-e", "pending");
  const std::string ciente = ChaveDoRoteiro("FRIGOMAQ's NF-e", "acknowledged");
  AbreDoMenu();
  AbaImportacaoXml();
  Marca(pendente);
  Manifesta("Conhecimento da Operação");
  EXPECT_EQ(demo->Sefaz().Manifestacoes(pendente), std::vector<std::string>{"210210"});
  EXPECT_EQ(UltimoEvento(pendente), "2");
  // The document acknowledged before: the authority holds it so.
  EXPECT_EQ(demo->Sefaz().Manifestacoes(ciente), std::vector<std::string>{"210210"});
  EXPECT_TRUE(erros.empty()) << (erros.empty() ? "" : erros.front());
}

TEST_F(DestinadosDemo, Company1sTabListsADocumentInEveryStateOfTheLegend) {
  const testsupport::TRoteiro& r = Roteiro("Addressed documents");
  ASSERT_EQ(r.Numero("company"), 1);
  ASSERT_EQ(r.DiasAtras(), 0);
  AbreDoMenu();
  data::TQuery& q = AbaImportacaoXml();
  ASSERT_TRUE(q.Active());
  // No demo row focused: each is drawn in its own colours.
  q.Last();
  // What each state the README names stands for in the tab, the history and the stored XML.
  struct TEstado {
    const char* situacao;
    const char* xml;          // the tab's "XML"
    const char* ciencia;      // cienciaoperacao_confirmada
    const char* evento;       // last event of the history ("<null>": none)
    const char* raiz;         // root and layout of the stored XML ("" when not stored)
    vcl::TLabel* TF_Nota_Entrada_Novo::*legenda;  // the colour; null: no line of the legend
    bool riscada = false;                         // struck out
  };
  using L = TF_Nota_Entrada_Novo;
  const TEstado pendente{"AUTORIZADA", "Não", "N", "<null>", "", &L::lblPendente};
  const std::map<std::string, std::map<std::string, TEstado>> estados = {
      {"FRIGOMAQ's NF-e",
       {{"pending", pendente},
        {"pending, not yet booked", pendente},
        {"acknowledged", {"AUTORIZADA", "Não", "S", "2", "", &L::lblManifestado}},
        {"confirmed", {"AUTORIZADA", "Não", "S", "1", "", &L::lblManifestadoConfirmado}},
        {"unknown", {"AUTORIZADA", "Não", "S", "3", "", &L::lblManifestadoDesconhecimento}},
        {"operation not performed",
         {"AUTORIZADA", "Não", "S", "4", "", &L::lblManifestadoDesconhecimento}},
        {"acknowledged and downloaded, layout 4.00",
         {"AUTORIZADA", "Sim", "S", "2", "nfeProc 4.00", &L::lblXmlBaixado}},
        {"acknowledged and downloaded, layout 3.10",
         {"AUTORIZADA", "Sim", "S", "2", "nfeProc 3.10", &L::lblXmlBaixado}},
        {"cancelled", {"CANCELADA", "Não", "S", "2", "", nullptr, true}}}},
      {"the carrier's CT-e",
       {{"downloaded, its disagreement sent",
         {"AUTORIZADA", "Sim", "S", "X", "cteProc 3.00", &L::lblXmlBaixado}},
        {"pending", pendente}}},
      {"the carrier's GTVe",
       {{"downloaded", {"AUTORIZADA", "Sim", "S", "<null>", "GTVeProc 4.00", nullptr}}}},
  };
  // Every document of the tab is one the README names, and every one it names is in the tab.
  std::set<std::int64_t> listados, nomeados;
  for (q.First(); !q.Eof(); q.Next()) listados.insert(q.FieldByName("NNF")->AsInteger());
  for (const auto& [rotulo, porEstado] : estados) {
    const bool nfe = rotulo == "FRIGOMAQ's NF-e";
    for (const auto& [numero, estado] : r.Descritos(rotulo)) {
      SCOPED_TRACE(rotulo + " " + std::to_string(numero) + " (" + estado + ")");
      nomeados.insert(numero);
      const auto e = porEstado.find(estado);
      ASSERT_NE(e, porEstado.end()) << "a state the test does not know";
      ASSERT_TRUE(q.Locate("NNF", rtl::Variant(numero)));
      const TEstado& x = e->second;
      const std::string chave = q.FieldByName("CHAVE")->AsString();
      ASSERT_EQ(chave.size(), 44u);
      EXPECT_EQ(hostdb::DigitoChaveAcesso(chave.substr(0, 43)), chave[43]) << chave;
      EXPECT_EQ(q.FieldByName("SITUACAO")->AsString(), x.situacao);
      EXPECT_EQ(q.FieldByName("ESPECIE")->AsString(), (nfe ? "NFE" : "CTE"));
      EXPECT_EQ(q.FieldByName("XML")->AsString(), x.xml);
      EXPECT_EQ(q.FieldByName("CIENCIAOPERACAO_CONFIRMADA")->AsString(), x.ciencia);
      EXPECT_EQ(q.FieldByName("NOMEEMITENTE")->AsString(),
                nfe ? "FRIGOMAQ EQUIPAMENTOS INDUSTRIAIS LTDA" : "TRANSPORTES SERRA GAÚCHA LTDA");
      EXPECT_EQ(UltimoEvento(chave), x.evento);
      // Drawn in its legend's colour, a document not authorised struck out.
      const vcl::TCellStyle p = Pintura(chave);
      EXPECT_EQ(p.FontColor, x.legenda ? (lista->*x.legenda)->Font().Color : vcl::clBlack);
      EXPECT_EQ((p.FontStyle & vcl::fsStrikeOut) != 0, x.riscada);
      const std::string xml = XmlGuardado(chave);
      if (*x.raiz == '\0') {
        EXPECT_EQ(xml, "<null>");
        continue;
      }
      // The stored document is the key's, of the root and layout its state stands for.
      EXPECT_NE(xml.find(chave), std::string::npos);
      const std::string raiz = x.raiz;
      const std::string nome = raiz.substr(0, raiz.find(' '));
      const std::string versao = raiz.substr(raiz.find(' ') + 1);
      EXPECT_NE(xml.find("<" + nome + " xmlns="), std::string::npos);
      if (nome != "GTVeProc") {
        EXPECT_EQ(importacaoxml::VersaoDocumento(xml).versao, versao);
      }
    }
  }
  EXPECT_EQ(listados, nomeados);
  // The document whose supplier's invoice the company disagreed with has the protocol its
  // cancellation sends.
  EXPECT_NE(Texto("SELECT PROTOCOLO FROM ZELTA_NFE.HISTORICO_MANIFESTO WHERE EVENTO = 'X'"
                  " AND CHAVE_ACESSO = :C",
                  {{"C", ChaveDoRoteiro("the carrier's CT-e", "downloaded, its disagreement sent")}}),
            "<null>");
  // Company 96's platform CT-e are not company 1's.
  EXPECT_FALSE(q.Locate("ID_MDECONSULTARETORNO",
                        rtl::Variant(hostdb::kDestinadoMultiCTeComplementarDemo)));
  testsupport::Screenshot(*lista, "Demo_ImportacaoXml");
}

TEST_F(DestinadosDemo, Company96sMultiCTeTabListsTheOpenAndTheBookedCTe) {
  Exec("BEGIN ZELTA.PKG_ZELTA.SET_EMPRESA(:E); END;", {{"E", hostdb::kEmpresaMultiCTeDemo}});
  Abre();
  ASSERT_TRUE(lista->tsMultiCte->TabVisible());
  lista->pgPrincipal->UserSelectTab(lista->tsMultiCte);
  vcl::UserClick(lista->btnLocaliza);
  data::TQuery& q = *lista->Q_MultiCte;
  ASSERT_TRUE(q.Active());
  std::map<std::int64_t, std::string> notas, tipos;
  for (q.First(); !q.Eof(); q.Next()) {
    const std::int64_t numero = q.FieldByName("CTE_NUMERO")->AsInteger();
    notas[numero] = q.FieldByName("SEQUENCIAL_NOTA_ENTRADA")->IsNull()
                        ? ""
                        : q.FieldByName("SEQUENCIAL_NOTA_ENTRADA")->AsString();
    tipos[numero] = q.FieldByName("TIPO")->AsString();
  }
  ASSERT_EQ(notas.count(72071), 1u);
  ASSERT_EQ(notas.count(72072), 1u);
  EXPECT_EQ(tipos[72071], "MultiCTe");
  EXPECT_EQ(tipos[72073], "MultiCTe Complementar");
  EXPECT_EQ(notas[72073], "");
  EXPECT_EQ(notas[72071], "");
  ASSERT_NE(notas[72072], "");
  // The booked bill keeps the inbound invariants; its intake row names it.
  const std::int64_t nota = std::stoll(notas[72072]);
  estrada::VerificaInvariantesEntrada(db(), {nota});
  EXPECT_EQ(Texto("SELECT NOTA_ENTRADA FROM ZELTA_FIS.MDE_CONSULTARETORNO"
                  " WHERE ID_MDECONSULTARETORNO = :I",
                  {{"I", hostdb::kDestinadoMultiCTeLancadoDemo}}),
            std::to_string(nota));
  // The parameters a clerk books with: both categories, the account and the cost object.
  EXPECT_EQ(Texto("SELECT COUNT(*) FROM ZELTA_VEN.PARAMETROS P"
                  "  JOIN ZELTA_MAT.CATEGORIA_NOTA_ENTRADA C"
                  "    ON C.SEQUENCIAL_CATEGORIA_ENTRADA = P.MULTICTE_COMP_CATEGORIA"
                  "  JOIN ZELTA_FIS.CONTA_CONTABIL A"
                  "    ON A.CODIGO_CONTA_CONTABIL = P.MULTICTE_CONTA_CONTABIL"
                  "  JOIN ZELTA_GER.OBJETO_CUSTO O ON O.CODIGO_OBJETO_CUSTO = P.MULTICTE_OBJETO_CUSTO"
                  " WHERE P.CODIGO_EMPRESA = :E AND P.MULTICTE_CATEGORIA > 0",
                  {{"E", hostdb::kEmpresaMultiCTeDemo}}),
            "1");
  testsupport::Screenshot(*lista, "Demo_MultiCTe");
}

}  // namespace

namespace {

TEST_F(DestinadosDemo, Company96sOpenCTeIsBookedFromImportarMultiCTe) {
  Exec("BEGIN ZELTA.PKG_ZELTA.SET_EMPRESA(:E); END;", {{"E", hostdb::kEmpresaMultiCTeDemo}});
  Abre();
  lista->pgPrincipal->UserSelectTab(lista->tsMultiCte);
  vcl::UserClick(lista->btnLocaliza);
  const std::string chave =
      Texto("SELECT CTE_CHAVE_ACESSO FROM ZELTA_VEN.ITEM_MULTICTE WHERE PROTOCOLO_INTEGRACAO = :P",
            {{"P", hostdb::kProtocoloMultiCTeAbertoDemo}});
  // The clerk picks the CT-e's row by its key and clicks "Importar Multi CTe".
  vcl::TcxGrid* g = lista->grd_MultiCte;
  int coluna = 0;
  while (coluna < g->ShownColumnCount() && g->ShownHeader(coluna) != "Chave de Acesso") ++coluna;
  int linha = -1;
  for (int r = 0; r < g->ShownRowCount(); ++r)
    if (g->ShownText(r, coluna) == chave) linha = r;
  ASSERT_GE(linha, 0) << chave;
  g->UserClickShownCell(linha, 0);
  ASSERT_EQ(lista->Q_MultiCte->FieldByName("CTE_CHAVE_ACESSO")->AsString(), chave);
  // The booking opens the note it made; the clerk leaves it.
  DetalheAoFim();
  vcl::UserClick(lista->btnImportarMultiCTE);
  EXPECT_EQ(Texto("SELECT NVL(CTE_LOG_ERROS, '-') FROM ZELTA_VEN.ITEM_MULTICTE"
                  " WHERE PROTOCOLO_INTEGRACAO = :P",
                  {{"P", hostdb::kProtocoloMultiCTeAbertoDemo}}),
            "-");
  const std::int64_t nota = NotaDaChave(chave, hostdb::kEmpresaMultiCTeDemo);
  ASSERT_NE(nota, 0);
  EXPECT_EQ(Texto("SELECT SEQUENCIAL_CATEGORIA_ENTRADA FROM ZELTA_MAT.NOTA_ENTRADA"
                  " WHERE SEQUENCIAL_NOTA_ENTRADA = :N",
                  {{"N", nota}}),
            Texto("SELECT MULTICTE_CATEGORIA FROM ZELTA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :E",
                  {{"E", hostdb::kEmpresaMultiCTeDemo}}));
  EXPECT_EQ(Dinheiro("SELECT VALOR_TOTAL FROM ZELTA_MAT.NOTA_ENTRADA"
                     " WHERE SEQUENCIAL_NOTA_ENTRADA = :N",
                     nota),
            "618.40");
  estrada::VerificaInvariantesEntrada(db(), {nota});
  // The grid shows the note booked for it.
  EXPECT_TRUE(lista->Q_MultiCte->Locate("CTE_CHAVE_ACESSO", rtl::Variant(chave)));
  EXPECT_EQ(lista->Q_MultiCte->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->AsString(),
            std::to_string(nota));
}

}  // namespace

namespace {

// "&Gerar Nota Entrada" on the demo's downloaded documents, the demo's tax authority holding
// them authorised as the run command starts it: those of another layout or kind stop with their reason in the log and open no
// window; the NF-e 4.00 opens the import window.
TEST_F(DestinadosDemo, TheDemosDownloadedDocumentsGoToTheImportOrStopWithTheirReason) {
  const std::string v310 =
      ChaveDoRoteiro("FRIGOMAQ's NF-e", "acknowledged and downloaded, layout 3.10");
  const std::string gtve = ChaveDoRoteiro("the carrier's GTVe", "downloaded");
  AbreDoMenu();
  struct TCaso {
    std::string chave;
    std::vector<std::string> fim;  // the log's last lines
    bool fica;                     // still listed at the next search
  };
  const TCaso casos[] = {
      {v310,
       {"Versão de XML não suportada! Apenas permitida versão 4.00 do layout da NFe! Chave de "
        "Acesso: " +
        v310},
       true},
      {gtve,
       {"Erro ao importar XML - Tipo GTVe!",
        "Chave de Acesso Removida da Listagem, Clique no botão Localizar para atualizar!"},
       false},
  };
  for (const TCaso& c : casos) {
    SCOPED_TRACE(c.chave);
    data::TQuery& q = AbaImportacaoXml();
    ASSERT_TRUE(q.Locate("CHAVE", rtl::Variant(c.chave)));
    vcl::TcxGridDBTableView* v = lista->view_ImportacaoXML;
    int caixa = 0;
    while (v->VisibleColumns(caixa)->FieldName != "CHECK") ++caixa;
    v->UserToggleCheck(v->FocusedRow(), caixa);
    vcl::UserClick(lista->b_importa_nota);
    std::vector<std::string> log;
    for (int i = 0; i < lista->redtResultado->Lines()->Count(); ++i)
      log.push_back(lista->redtResultado->Lines()->Get(i));
    ASSERT_GE(log.size(), c.fim.size());
    EXPECT_EQ(std::vector<std::string>(log.end() - static_cast<std::ptrdiff_t>(c.fim.size()),
                                       log.end()),
              c.fim);
    EXPECT_TRUE(dialogos.Shown().empty());
    vcl::UserClick(lista->btnLocaliza);
    EXPECT_EQ(q.Locate("CHAVE", rtl::Variant(c.chave)), c.fica);
  }
  // The downloaded NF-e 4.00 goes to the import window as it is stored.
  const std::string baixada =
      ChaveDoRoteiro("FRIGOMAQ's NF-e", "acknowledged and downloaded, layout 4.00");
  data::TQuery& q = AbaImportacaoXml();
  ASSERT_TRUE(q.Locate("CHAVE", rtl::Variant(baixada)));
  vcl::TcxGridDBTableView* v = lista->view_ImportacaoXML;
  int caixa = 0;
  while (v->VisibleColumns(caixa)->FieldName != "CHECK") ++caixa;
  v->UserToggleCheck(v->FocusedRow(), caixa);
  std::string aberta;
  // FRIGOMAQ's open advances are offered first, as for every document of the supplier.
  dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrNo, kAdiantamentos);
  Mostra([&](TJanela& j) { aberta = j.nChaveAcesso; });
  vcl::UserClick(lista->b_importa_nota);
  EXPECT_EQ(aberta, baixada);
  EXPECT_EQ(NotasDaChave(baixada), 0);
}

}  // namespace
