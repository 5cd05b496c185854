// The end of the booking as the clerk gets it: a supplier's NF-e or a carrier's CT-e opened
// through the XML-import dialog with the intake list open, the category typed, "&Importar"
// clicked; then the note's links and payables as the database holds them, the note closed
// through the detail window, the recipient's confirmation at the fake tax authority, the
// messages and the booked note opened in the detail window.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "hostdb/demo/inbound/DemoRegrasImpostoEntrada.h"
#include "hostdb/standins/StandIns.h"
#include "inbound/import/AberturaImportacaoXml.h"
#include "inbound/import/FechamentoGravacaoImportacaoXml.h"
#include "inbound/import/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"
#include "platform/data/StoredCode.h"
#include "platform/vcl/Simulate.h"
#include "tests/edoc/native/KitNativo.h"
#include "tests/inbound/import/ItensImportacaoFixture.h"
#include "tests/inbound/import/XmlImportacaoFixture.h"
#include "tests/support/ChamadorImportacaoXml.h"
#include "tests/support/Screenshot.h"

namespace {

using TJanela = TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo;
using vcl::DialogKind;

constexpr const char* kJanela = "F_Nota_Entrada_DE_PARA_Produtos_V3_Novo";
constexpr const char* kDetalhe = "F_Nota_Entrada_Detalhe_Novo";
constexpr int kCategoria = 69701;
constexpr int kParafuso = 69201;
constexpr const char* kProtocolo = "143260000069701";

class FechamentoGravacaoTest : public ItensImportacaoTest {
 public:
  FechamentoGravacaoTest() : dono(std::make_unique<vcl::TComponent>(nullptr)) {
    cnpjEmpresa = Texto("SELECT CNPJ FROM ZELTA_FIS.EMPRESA WHERE CODIGO_EMPRESA = 1");
    Exec(
        "INSERT INTO ZELTA_MAT.CATEGORIA_NOTA_ENTRADA (SEQUENCIAL_CATEGORIA_ENTRADA, DESCRICAO,"
        " DEVOLUCAO) VALUES (:I, 'COMPRA PARA REVENDA', 0)",
        {{"I", kCategoria}});
    // The category's entry taxes are the purchase category's general rules.
    hostdb::RegrasGeraisCategoriaDemo(db(), kCategoria, kCategoria);
    int id = 69700;
    for (auto [tipo, de, para] : {std::tuple{"CFOP", "5102", "1102"},
                                  {"CFOP", "5353", "1352"},
                                  {"ICMS", "000", "000"},
                                  {"IPI", "000", "049"},
                                  {"PISCOFINS", "01", "50"}})
      DeParaDaCategoria(++id, kCategoria, tipo, de, para);
    Exec(
        "INSERT INTO ZELTA_MAT.MATERIAL_FORNECEDOR (SEQUENCIAL_MATERIAL_FORNECEDOR,"
        " CODIGO_MATERIAL, CODIGO_FORNECEDOR, CODIGO_MATERIAL_FORNECEDOR)"
        " VALUES (69701, :M, :F, 'PRD-1')",
        {{"M", kParafuso}, {"F", kMesmoEstado}});
  }
  ~FechamentoGravacaoTest() override {
    ImportacaoAutomatica = false;
    EXPECT_EQ(dono->ComponentCount(), 0);
  }

  // An NF-e of the demo's supplier with one item worth the whole total, and its due dates.
  static std::string XmlNFe(const xmlteste::TNFe& nfe) {
    std::string xml = nfe.Texto();
    xml.insert(xml.find("<total>"),
               "<det nItem=\"1\"><prod><cProd>PRD-1</cProd><xProd>PARAFUSO</xProd><CFOP>5102"
               "</CFOP><uCom>UN</uCom><qCom>10.0000</qCom><vUnCom>1.00</vUnCom><vProd>" +
                   nfe.total +
                   "</vProd></prod><imposto><ICMS><ICMS00><orig>0</orig><CST>00</CST><modBC>3"
                   "</modBC><vBC>0.00</vBC><pICMS>0.00</pICMS><vICMS>0.00</vICMS></ICMS00></ICMS>"
                   "<PIS><PISAliq><CST>01</CST><vBC>0.00</vBC><pPIS>0.00</pPIS><vPIS>0.00</vPIS>"
                   "</PISAliq></PIS><COFINS><COFINSAliq><CST>01</CST><vBC>0.00</vBC><pCOFINS>0.00"
                   "</pCOFINS><vCOFINS>0.00</vCOFINS></COFINSAliq></COFINS></imposto></det>");
    return hostdb::AssinaDocumentoFornecedorDemo(xml);
  }
  // The NF-e through the XML-import dialog; `passo` works the window while it is shown. Unless
  // `proprios` (the test's own advances, checked, alone), the demo supplier's open advances are
  // offered first and the clerk keeps the due dates.
  void AbreNFe(const xmlteste::TNFe& nfe, const std::function<void(TJanela&)>& passo,
               bool proprios = false) {
    if (!proprios) SemAdiantamentos();
    Mostra(passo);
    EXPECT_TRUE(
        testsupport::ImportaNFePorChave(dono.get(), XmlNFe(nfe), 1, nfe.ChaveAcesso()).mostrada);
  }
  void SemAdiantamentos() {
    dialogos.Expect(DialogKind::MessageDlg, vcl::mrNo, xmlteste::kAdiantamentos);
  }
  void Mostra(const std::function<void(TJanela&)>& passo) {
    dialogos.Modal(kJanela, [this, passo](vcl::TForm& f) {
      auto& j = dynamic_cast<TJanela&>(f);
      passo(j);
      fechada = f.ModalResult() != vcl::mrNone;
      if (!fechada) f.SetModalResult(vcl::mrCancel);
    });
  }
  // The clerk gives the dates, types the category and leaves the field.
  static void Aplica(TJanela& j) {
    vcl::UserTypeDate(j.edt_Data, Hoje());
    vcl::UserTypeDate(j.edt_DataEmi, Hoje() - 6);
    // The number field takes no Ctrl+A: its text is selected with Home and Shift+End.
    vcl::UserKey(j.edt_CategoriaEntrada, vcl::VK_HOME);
    vcl::UserKey(j.edt_CategoriaEntrada, vcl::VK_END, vcl::ssShift);
    j.edt_CategoriaEntrada->UserType(std::to_string(kCategoria));
    vcl::UserKey(j.edt_CategoriaEntrada, vcl::VK_TAB);
  }
  // After "&Importar": the booked note opened in the detail window, which the clerk leaves.
  void EsperaDetalhe() {
    dialogos.Modal(kDetalhe, [this](vcl::TForm& f) {
      auto& d = dynamic_cast<TF_Nota_Entrada_Detalhe_Novo&>(f);
      aberta = d.MainTable->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->AsInteger();
      f.SetModalResult(vcl::mrCancel);
    });
  }
  void Sucesso(const std::string& numero) {
    dialogos.Expect(DialogKind::MessageBox, vcl::mrOk,
                    "Documento " + numero + " - Dados Importados com sucesso.");
  }
  // The closing of the booked note stops with a database error of its own.
  void FechamentoFalha(const std::string& texto) {
    db().StoredCode().Register(
        "ZELTA_MAT.PKG_NOTA_ENTRADA.VALIDAR_NOTA",
        [texto](data::StoredCall&) -> rtl::Variant { throw rtl::Exception(texto); });
  }

  std::vector<std::string> Linhas(const std::string& sql, hostdb::Binds binds = {}) {
    data::TQuery q(&db());
    q.SetSQLText(sql);
    for (const auto& [nome, valor] : binds) q.ParamByName(nome)->SetValue(valor);
    q.Open();
    std::vector<std::string> r;
    for (; !q.Eof(); q.Next()) {
      std::string linha;
      for (int i = 0; i < q.FieldCount(); ++i)
        linha += (i ? "|" : "") + (q.Fields()[i]->IsNull() ? "-" : q.Fields()[i]->AsString());
      r.push_back(linha);
    }
    return r;
  }
  std::int64_t Notas(const std::string& chave) {
    return Scalar("SELECT COUNT(*) FROM ZELTA_MAT.NOTA_ENTRADA WHERE CHAVE_ACESSO_NFE = :C",
                  {{"C", chave}})
        .AsInteger();
  }
  std::int64_t Historico(const std::string& chave) {
    return Scalar("SELECT COUNT(*) FROM ZELTA_NFE.HISTORICO_MANIFESTO WHERE CHAVE_ACESSO = :C",
                  {{"C", chave}})
        .AsInteger();
  }
  std::string Erro() {
    if (erros.empty()) return "";
    EXPECT_EQ(erros.size(), 1u);
    const std::string e = erros.front();
    erros.clear();
    return e;
  }

  TKitNativo kit{db()};
  std::string cnpjEmpresa;
  std::unique_ptr<vcl::TComponent> dono;
  std::int64_t aberta = 0;
  bool fechada = false;
};

// ------------------------------------------------------------------ payables

TEST_F(FechamentoGravacaoTest, PayablesAreNumberedByDueDateAnAdvanceKeepingItsPlace) {
  NotasEntradaTest::Abre();
  xmlteste::TNFe nfe;
  nfe.numero = 69701;
  nfe.total = "1000.00";
  // In the document's order the later date comes first.
  nfe.dups = {{"002", "2026-05-20", "500.00"}, {"001", "2026-05-01", "500.00"}};
  kit.sefaz.RecebeNFe(nfe.ChaveAcesso(), kProtocolo, cnpjEmpresa);
  // The supplier's one advance is the test's own: the demo's are settled.
  Exec("UPDATE ZELTA_FIN.TITULO_PAGAR SET ORIGEM = 'M' WHERE ORIGEM IN ('A', 'T')");
  Exec(
      "INSERT INTO ZELTA_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA,"
      " NUMERO_TITULO, VALOR, CODIGO_FORNECEDOR, DATA_EMISSAO, DATA_VENCIMENTO, ORIGEM,"
      " SITUACAO_APROVACAO) VALUES (69701, 1, 'ADT-9', 200, :F, :E, :V, 'A', 'A')",
      {{"F", kMesmoEstado}, {"E", Hoje() - 20}, {"V", rtl::EncodeDate(2026, 5, 10)}});
  dialogos.Expect(DialogKind::MessageDlg, vcl::mrYes,
                  "Foi localizado um título de adiantamento lançado para esse fornecedor.");
  AbreNFe(nfe, [&](TJanela& j) {
    Aplica(j);
    Sucesso("69701");
    EsperaDetalhe();
    vcl::UserClick(j.B_Grava);
    EXPECT_EQ(Erro(), "");
    EXPECT_TRUE(j.NotaGravada);
    EXPECT_FALSE(j.B_Grava->Enabled());
    EXPECT_EQ(aberta, static_cast<std::int64_t>(j.SequencialNotaEntrada));
    EXPECT_EQ(Linhas("SELECT NUMERO_TITULO, VALOR, TO_CHAR(DATA_VENCIMENTO, 'DD/MM'),"
                     " NVL(SITUACAO_APROVACAO, '-'), ORIGEM FROM ZELTA_FIN.TITULO_PAGAR"
                     " WHERE SEQUENCIAL_NOTA_ENTRADA = :N ORDER BY DATA_VENCIMENTO",
                     {{"N", j.SequencialNotaEntrada}}),
              (std::vector<std::string>{"69701-1|300|01/05|N|M", "ADT-9|200|10/05|A|A",
                                        "69701-3|500|20/05|N|M"}));
  }, true);
  EXPECT_TRUE(fechada);
  EXPECT_EQ(Notas(nfe.ChaveAcesso()), 1);
  // The confirmation of the operation, signed, at the national service; its history kept.
  const auto eventos = kit.sefaz.Pedidos("NFeRecepcaoEvento");
  ASSERT_EQ(eventos.size(), 1u);
  EXPECT_TRUE(eventos[0].Assinada && eventos[0].AssinaturaValida) << eventos[0].MotivoAssinatura;
  EXPECT_EQ(eventos[0].Autorizador, "AN");
  EXPECT_NE(eventos[0].Mensagem.find("<tpEvento>210200</tpEvento>"), std::string::npos);
  EXPECT_EQ(Historico(nfe.ChaveAcesso()), 1);
}

// What the payables refuse, and the approval of a new title under the replication mode.
TEST_F(FechamentoGravacaoTest, PayablesRefuseAnInactiveSupplierAndAnAdvanceOfANoteWorthNothing) {
  int replicacoes = 0;
  db().StoredCode().Register("ZELTA.PKG_RPL.ENABLE_REPLICATION_MODE",
                             [&replicacoes](data::StoredCall&) {
                               ++replicacoes;
                               return rtl::Variant();
                             });
  Exec(
      "INSERT INTO ZELTA_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA,"
      " NUMERO_TITULO, VALOR, CODIGO_FORNECEDOR, DATA_EMISSAO, DATA_VENCIMENTO, ORIGEM)"
      " VALUES (69781, 1, 'ADT-8', 50, :F, :E, :E, 'A')",
      {{"F", kMesmoEstado}, {"E", Hoje() - 20}});
  const std::int64_t entidade =
      Scalar("SELECT ID_ENTIDADE FROM ZELTA_MAT.FORNECEDOR WHERE CODIGO_FORNECEDOR = :F",
             {{"F", kMesmoEstado}})
          .AsInteger();
  importacaoxml::TituloImportacao novo;
  novo.fornecedor = kMesmoEstado;
  novo.vencimento = Hoje() + 30;
  novo.valor = 80;
  novo.aprovado = true;
  importacaoxml::TituloImportacao adiantamento = novo;
  adiantamento.adiantamento = true;
  adiantamento.aprovado = false;
  adiantamento.sequencialTitulo = 69781;
  struct Caso {
    const char* nome;
    int ativa;
    double total;
    importacaoxml::TituloImportacao titulo;
    const char* erro;
    const char* aprovacao;  // of the note's title
  };
  const Caso casos[] = {
      {"aprovado", 1, 80, novo, "", "A"},
      {"fornecedor inativo", 0, 80, novo,
       "4781 - Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de "
       "Entidades! ",
       ""},
      {"adiantamento de nota zerada", 1, 0, adiantamento,
       "4781Atenção! Não é possível adicionar título, pois o valor total da nota é igual a zero!",
       ""},
  };
  std::int64_t chave = 69780;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    ++chave;
    Exec("UPDATE ZELTA_VEN.ENTIDADE SET ATIVA = :A WHERE ID_ENTIDADE = :E",
         {{"A", c.ativa}, {"E", entidade}});
    Exec(
        "INSERT INTO ZELTA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA,"
        " NOTA_ENTRADA, SITUACAO) VALUES (:N, 1, :N, 'A')",
        {{"N", chave}});
    replicacoes = 0;
    importacaoxml::NotaTitulos n;
    n.nota = static_cast<double>(chave);
    n.nNF = "4781";
    n.NumeroNota = "4781";
    n.empresa = 1;
    n.totalNota = c.total;
    n.dataEntrada = Hoje();
    std::string erro;
    try {
      importacaoxml::GravaTitulosPagar(n, {c.titulo});
    } catch (const std::exception& e) {
      erro = e.what();
    }
    EXPECT_EQ(erro, c.erro);
    if (*c.aprovacao) {
      EXPECT_EQ(Linhas("SELECT NUMERO_TITULO, SITUACAO_APROVACAO FROM ZELTA_FIN.TITULO_PAGAR"
                       " WHERE SEQUENCIAL_NOTA_ENTRADA = :N",
                       {{"N", chave}}),
                (std::vector<std::string>{std::string("4781-1|") + c.aprovacao}));
      EXPECT_EQ(replicacoes, 1);
    } else {
      EXPECT_EQ(replicacoes, 0);
    }
  }
}

// ------------------------------------------------------------------ links

// The memo's orders and the return bulletins the clerk linked: a line naming no order and a
// bulletin that now sends its order out again are passed over silently.
TEST_F(FechamentoGravacaoTest, TheNoteTakesItsLinksAndPassesOverWhatIsNoLongerThere) {
  Exec(
      "UPDATE ZELTA_MAT.CATEGORIA_NOTA_ENTRADA SET SOLICITAR_BOLETIM_OCORRENCIA = 1,"
      " IMPRIME_NOTA_DEVOLUCAO = 0"
      " WHERE SEQUENCIAL_CATEGORIA_ENTRADA = :C",
      {{"C", kCategoria}});
  Exec(
      "INSERT INTO ZELTA_MAT.ORDEM_COMPRA (SEQUENCIAL_ORDEM_COMPRA, CODIGO_EMPRESA,"
      " ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA, CODIGO_FORNECEDOR, DATA_EMISSAO)"
      " VALUES (69751, 1, 2026, 69751, :F, :D)",
      {{"F", kMesmoEstado}, {"D", Hoje() - 30}});
  const std::int64_t pedido =
      Scalar("SELECT MIN(SEQUENCIAL_PEDIDO) FROM ZELTA_VEN.PEDIDO").AsInteger();
  for (auto [boletim, operacao] : {std::pair{69751, "P"}, {69752, "I"}})
    Exec(
        "INSERT INTO ZELTA_VEN.BOLETIM_OCORRENCIA_DEV (ID_BOLETIM_OCORRENCIA_DEV,"
        " SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, OPERACAO, NOTA_ENTRADA) VALUES (:B, :P, 1, :O, 0)",
        {{"B", boletim}, {"P", pedido}, {"O", operacao}});
  // The order's received quantities follow the note while the closing does not settle it.
  Exec("UPDATE ZELTA.CONFIG_ZELTA SET INICIO_BAIXA_OC_FECHAMENTO = :D", {{"D", Hoje() + 1}});
  int atualizacoes = 0;
  db().StoredCode().Register("ZELTA_MAT.PKG_NOTA_ENTRADA.ATUALIZAORDEMCOMPRA",
                             [&atualizacoes](data::StoredCall&) {
                               ++atualizacoes;
                               return rtl::Variant();
                             });
  xmlteste::TNFe nfe;
  nfe.numero = 69751;
  nfe.total = "100.00";
  nfe.dups = {{"001", "2026-04-15", "100.00"}};
  kit.sefaz.RecebeNFe(nfe.ChaveAcesso(), kProtocolo, cnpjEmpresa);
  double nota = 0;
  AbreNFe(nfe, [&](TJanela& j) {
    Aplica(j);
    for (const char* linha : {"2026/69751", "2026/69759"}) j.Memo_OrdemCompra->Lines()->Add(linha);
    for (int boletim : {69751, 69752}) {
      j.RxMemoryBO->Append();
      j.RxMemoryBO->FieldByName("ID_BOLETIM_OCORRENCIA_DEV")->SetAsInteger(boletim);
      j.RxMemoryBO->Post();
    }
    // Meanwhile the second bulletin's order was sent out again.
    Exec(
        "UPDATE ZELTA_VEN.BOLETIM_OCORRENCIA_DEV SET OPERACAO = 'R'"
        " WHERE ID_BOLETIM_OCORRENCIA_DEV = 69752");
    Sucesso("69751");
    vcl::UserClick(j.B_Grava);
    EXPECT_EQ(Erro(), "");
    nota = j.SequencialNotaEntrada;
  });
  EXPECT_EQ(Linhas("SELECT SEQUENCIAL_ORDEM_COMPRA, ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA"
                   " FROM ZELTA_MAT.ORDEM_COMPRA_ENTREGUE WHERE SEQUENCIAL_NOTA_ENTRADA = :N",
                   {{"N", nota}}),
            (std::vector<std::string>{"69751|2026|69751"}));
  EXPECT_EQ(atualizacoes, 1);
  EXPECT_EQ(Linhas("SELECT ID_BOLETIM_OCORRENCIA_DEV, NVL(SEQUENCIAL_NOTA_ENTRADA, 0) - :N,"
                   " NOTA_ENTRADA FROM ZELTA_VEN.BOLETIM_OCORRENCIA_DEV"
                   " WHERE ID_BOLETIM_OCORRENCIA_DEV IN (69751, 69752)"
                   " ORDER BY ID_BOLETIM_OCORRENCIA_DEV",
                   {{"N", nota}}),
            (std::vector<std::string>{"69751|0|1",
                                      "69752|-" + std::to_string(static_cast<long>(nota)) + "|0"}));
}

// ------------------------------------------------------------------ the recipient's confirmation

TEST_F(FechamentoGravacaoTest, TheConfirmationIsSentOnceAndARefusalKeepsTheWindowOpen) {
  NotasEntradaTest::Abre();
  struct Caso {
    const char* nome;
    long numero;
    bool recebida;    // the authority holds the NF-e as addressed to the company
    bool registrada;  // a confirmation is already in the history
    std::size_t eventos;
    std::int64_t historico;
    bool aberta;  // the booked note opened and the window closed
  };
  const Caso casos[] = {
      {"recusada", 69711, false, false, 1, 0, false},
      {"ja registrada", 69712, true, true, 0, 1, true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    xmlteste::TNFe nfe;
    nfe.numero = c.numero;
    nfe.total = "100.00";
    nfe.dups = {{"001", "2026-04-15", "100.00"}};
    const std::string chave = nfe.ChaveAcesso();
    if (c.recebida) kit.sefaz.RecebeNFe(chave, kProtocolo, cnpjEmpresa);
    if (c.registrada)
      Exec(
          "INSERT INTO ZELTA_NFE.HISTORICO_MANIFESTO (ID_HISTORICO_MANIFESTO, CHAVE_ACESSO,"
          " EVENTO) VALUES (ZELTA_NFE.SQ_HISTORICO_MANIFESTO.NEXTVAL, :C, '1')",
          {{"C", chave}});
    const std::size_t antes = kit.sefaz.Pedidos("NFeRecepcaoEvento").size();
    aberta = 0;
    AbreNFe(nfe, [&](TJanela& j) {
      Aplica(j);
      if (c.aberta) {
        Sucesso(std::to_string(c.numero));
        EsperaDetalhe();
      } else {
        dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk,
                        "Chave de Acesso " + chave +
                            " não pode ser manifestada pelo seguinte motivo: Rejeição: Chave de "
                            "Acesso inexistente!");
      }
      vcl::UserClick(j.B_Grava);
      const std::string erro = Erro();
      if (!c.aberta) {
        // Booked and closed all the same: the failure names the note and keeps it from a
        // second booking.
        EXPECT_NE(erro.find("Erro ao importar nota " + std::to_string(c.numero)), std::string::npos)
            << erro;
        EXPECT_TRUE(j.NotaGravada);
        EXPECT_FALSE(j.B_Grava->Enabled());
      } else {
        EXPECT_EQ(erro, "");
      }
    });
    EXPECT_EQ(fechada, c.aberta);
    EXPECT_EQ(aberta != 0, c.aberta);
    EXPECT_EQ(Notas(chave), 1);
    EXPECT_EQ(Texto("SELECT SITUACAO FROM ZELTA_MAT.NOTA_ENTRADA WHERE CHAVE_ACESSO_NFE = :C",
                    {{"C", chave}}),
              "F");
    EXPECT_EQ(kit.sefaz.Pedidos("NFeRecepcaoEvento").size() - antes, c.eventos);
    EXPECT_EQ(Historico(chave), c.historico);
  }
}

// ------------------------------------------------------------------ the closing

TEST_F(FechamentoGravacaoTest, AClosingErrorBecomesTheWarningWithItsTextAndNothingIsConfirmed) {
  NotasEntradaTest::Abre();
  FechamentoFalha("ORA-20001: Nota sem itens conferidos");
  xmlteste::TNFe nfe;
  nfe.numero = 69721;
  nfe.total = "100.00";
  nfe.dups = {{"001", "2026-04-15", "100.00"}};
  kit.sefaz.RecebeNFe(nfe.ChaveAcesso(), kProtocolo, cnpjEmpresa);
  AbreNFe(nfe, [&](TJanela& j) {
    Aplica(j);
    dialogos.Expect(DialogKind::MessageBox, vcl::mrOk,
                    "Documento 69721 - Importado com inconsistências!\r\rORA-20001: Nota sem itens "
                    "conferidos");
    EsperaDetalhe();
    vcl::UserClick(j.B_Grava);
    EXPECT_EQ(Erro(), "");
  });
  EXPECT_TRUE(fechada);
  EXPECT_NE(aberta, 0);
  EXPECT_EQ(Texto("SELECT SITUACAO FROM ZELTA_MAT.NOTA_ENTRADA WHERE CHAVE_ACESSO_NFE = :C",
                  {{"C", nfe.ChaveAcesso()}}),
            "A");
  EXPECT_TRUE(kit.sefaz.Pedidos("NFeRecepcaoEvento").empty());
}

// An NF-e without instalments books no payable: closed, the note could take none, so it is left
// open for the clerk to type them, who is told so, and nothing is confirmed yet; where its
// category takes no payables it closes as any other. The older windows of NF-e 3.10 and 2.00
// close no note they book and confirm nothing: the second opens it in the detail window, where
// the payables can still be typed, the first leaves it in the list.
TEST_F(FechamentoGravacaoTest, AnNFeWithoutInstalmentsIsLeftOpenForItsPayables) {
  NotasEntradaTest::Abre();
  constexpr const char* kSemTitulos =
      " - Importado com inconsistências!\r\rA nota não possui títulos a pagar, pois o XML não "
      "traz duplicatas. Informe os títulos na aba Financeiro e feche a nota.";
  struct Caso {
    const char* nome;
    const char* versao;
    long numero;
    int obrigatorioTitulo;  // of the category; 2: the note takes no payables
    const char* janela;
    std::string mensagem;
    bool abreDetalhe;
    const char* situacao;
    std::size_t eventos;
  };
  const Caso casos[] = {
      {"aberta", "4.00", 69741, 0, kJanela, "Documento 69741" + std::string(kSemTitulos), true,
       "A", 0},
      {"fechada", "4.00", 69742, 2, kJanela, "Documento 69742 - Dados Importados com sucesso.",
       true, "F", 1},
      {"segunda janela", "3.10", 69743, 0, "F_Nota_Entrada_DE_PARA_Produtos_V2_Novo",
       "Documento 69743 - Dados Importados com sucesso.", true, "A", 0},
      {"primeira janela", "2.00", 69744, 0, "F_Nota_Entrada_DE_PARA_Produtos",
       "Dados Importados com sucesso.", false, "A", 0},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    Exec(
        "UPDATE ZELTA_MAT.CATEGORIA_NOTA_ENTRADA SET OBRIGATORIO_TITULO_PAGAR = :O"
        " WHERE SEQUENCIAL_CATEGORIA_ENTRADA = :C",
        {{"O", c.obrigatorioTitulo}, {"C", kCategoria}});
    xmlteste::TNFe nfe;
    nfe.versao = c.versao;
    nfe.numero = c.numero;
    nfe.total = "100.00";
    nfe.dups.clear();
    kit.sefaz.RecebeNFe(nfe.ChaveAcesso(), kProtocolo, cnpjEmpresa);
    const std::size_t antes = kit.sefaz.Pedidos("NFeRecepcaoEvento").size();
    std::string legenda;
    bool titulos = false, gravada = false;
    // Only the newest window offers the supplier's open advances.
    if (std::string(c.janela) == kJanela) SemAdiantamentos();
    dialogos.Modal(c.janela, [&](vcl::TForm& f) {
      auto& j = dynamic_cast<TJanela&>(f);
      Aplica(j);
      EXPECT_TRUE(j.RxMTitulos->IsEmpty());
      dialogos.Expect(DialogKind::MessageBox, vcl::mrOk, c.mensagem);
      if (c.abreDetalhe)
        dialogos.Modal(kDetalhe, [&](vcl::TForm& f) {
          auto& d = dynamic_cast<TF_Nota_Entrada_Detalhe_Novo&>(f);
          legenda = d.b_conferir_nota->Caption();
          EXPECT_TRUE(d.PageControl1->UserSelectTab(d.TabSheetCusto));
          titulos = d.b_add_vencimento->Enabled();
          f.SetModalResult(vcl::mrCancel);
        });
      vcl::UserClick(j.B_Grava);
      EXPECT_EQ(Erro(), "");
      gravada = j.NotaGravada;
      fechada = f.ModalResult() != vcl::mrNone;
      if (!fechada) f.SetModalResult(vcl::mrCancel);
    });
    EXPECT_TRUE(
        testsupport::ImportaNFePorChave(dono.get(), XmlNFe(nfe), 1, nfe.ChaveAcesso()).mostrada);
    EXPECT_TRUE(gravada);
    EXPECT_TRUE(fechada);
    if (c.abreDetalhe) {
      const bool aberta = std::string(c.situacao) == "A";
      EXPECT_EQ(legenda, aberta ? "&Fechar Nota" : "&Reabrir Nota");
      if (aberta) {
        EXPECT_TRUE(titulos) << "the payables can still be typed";
      }
    }
    EXPECT_EQ(Texto("SELECT SITUACAO FROM ZELTA_MAT.NOTA_ENTRADA WHERE CHAVE_ACESSO_NFE = :C",
                    {{"C", nfe.ChaveAcesso()}}),
              c.situacao);
    EXPECT_EQ(kit.sefaz.Pedidos("NFeRecepcaoEvento").size() - antes, c.eventos);
  }
  EXPECT_EQ(dialogos.Pending(), 0);
}

// A carrier's CT-e is never confirmed; unattended, the booked note still opens in the detail
// window, and a closing that failed is raised to the caller instead.
TEST_F(FechamentoGravacaoTest, ACTeIsNeverConfirmedAndUnattendedAFailedClosingIsRaised) {
  NotasEntradaTest::Abre();
  // What the category's freight bills map to.
  Exec(
      "INSERT INTO ZELTA_MAT.PARAMETRO_IMPORT_XML_CTE (ID_PARAMETRO_IMPORT_XML_CTE,"
      " SEQUENCIAL_CATEGORIA_ENTRADA, MATERIAL_DESCRICAO_DE, CODIGO_MATERIAL, UNIDADE_MEDIDA,"
      " CST_ICMS, ALIQUOTA_ICMS, CST_IPI, CST_PIS_COFINS) VALUES (69701, :C, 'frete', :M, 'UN',"
      " '000', 0, '049', '50')",
      {{"C", kCategoria}, {"M", kParafuso}});
  // The platform's ledger account and cost object of freight.
  constexpr int kConta = 69741;
  Exec(
      "INSERT INTO ZELTA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CODIGO_EMPRESA, CONTA,"
      " DESCRICAO) VALUES (:C, 1, :C, 'FRETES SOBRE COMPRAS')",
      {{"C", kConta}});
  Exec("INSERT INTO ZELTA_GER.EMPENHO (CODIGO_EMPENHO, DESCRICAO) VALUES (:C, 'FRETES')",
       {{"C", kConta}});
  Exec(
      "INSERT INTO ZELTA_GER.OBJETO_CUSTO (CODIGO_OBJETO_CUSTO, DESCRICAO) VALUES (:C, "
      "'LOGÍSTICA')",
      {{"C", kConta}});
  struct Caso {
    const char* nome;
    long numero;
    bool automatica, falha;
    const char* log;  // part of what the unattended caller logged
    bool aberta;
  };
  const Caso casos[] = {
      {"pelo clerk", 69741, false, false, "", true},
      {"sem clerk", 69742, true, false, "", true},
      {"sem clerk, fechamento falhou", 69743, true, true,
       "Multi CTe importado com inconsistências: ORA-20002: Frete sem conhecimento de origem",
       false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    if (c.falha) FechamentoFalha("ORA-20002: Frete sem conhecimento de origem");
    xmlteste::TCTe cte;
    cte.numero = c.numero;
    cte.fats = {"100.00"};
    aberta = 0;
    if (c.automatica) {
      if (c.aberta) EsperaDetalhe();
      testsupport::TCTePlataforma d;
      d.xml = cte.Xml();
      d.chave = cte.ChaveAcesso();
      d.categoria = kCategoria;
      d.dataEmissao = Hoje() - 4;
      d.dataEntrada = Hoje();
      d.conta = d.objetoCusto = kConta;
      const testsupport::TChamadaImportacao r = testsupport::ImportaCTeAutomatico(dono.get(), d);
      if (*c.log) {
        ASSERT_EQ(r.log.size(), 1u);
        EXPECT_NE(r.log[0].find(c.log), std::string::npos) << r.log[0];
      } else {
        EXPECT_TRUE(r.log.empty()) << r.log.front();
      }
    } else {
      Mostra([&](TJanela& j) {
        Aplica(j);
        Sucesso(std::to_string(c.numero));
        EsperaDetalhe();
        vcl::UserClick(j.B_Grava);
        EXPECT_EQ(Erro(), "");
      });
      EXPECT_TRUE(testsupport::ImportaCTeArquivo(dono.get(), cte.Xml(), 1).mostrada);
      EXPECT_TRUE(fechada);
    }
    EXPECT_EQ(aberta != 0, c.aberta);
    EXPECT_EQ(Notas(cte.ChaveAcesso()), 1);
  }
  EXPECT_TRUE(kit.sefaz.Pedidos("NFeRecepcaoEvento").empty());
}

// From the host's menu the booking has an intake list of its own, made around the import and
// freed after it, so the note is closed, confirmed and opened as from the list.
TEST_F(FechamentoGravacaoTest, TheHostsMenuBooksThroughAnIntakeListOfItsOwn) {
  xmlteste::TNFe nfe;
  nfe.numero = 69761;
  nfe.total = "100.00";
  nfe.dups = {{"001", "2026-04-15", "100.00"}};
  kit.sefaz.RecebeNFe(nfe.ChaveAcesso(), kProtocolo, cnpjEmpresa);
  const std::filesystem::path arquivo = std::filesystem::temp_directory_path() /
                                        ("fechamento-" + std::to_string(::getpid()) + ".xml");
  std::ofstream(arquivo) << XmlNFe(nfe);
  dialogos.AnswerFile(arquivo.string(), 1);
  SemAdiantamentos();
  Mostra([&](TJanela& j) {
    EXPECT_NE(F_Nota_Entrada_Novo, nullptr);
    Aplica(j);
    Sucesso("69761");
    EsperaDetalhe();
    vcl::UserClick(j.B_Grava);
    EXPECT_EQ(Erro(), "");
  });
  importacaoxml::AbreImportacaoXml(dono.get());
  std::filesystem::remove(arquivo);
  EXPECT_TRUE(fechada);
  EXPECT_NE(aberta, 0);
  EXPECT_EQ(F_Nota_Entrada_Novo, nullptr);
  EXPECT_EQ(Texto("SELECT SITUACAO FROM ZELTA_MAT.NOTA_ENTRADA WHERE CHAVE_ACESSO_NFE = :C",
                  {{"C", nfe.ChaveAcesso()}}),
            "F");
  EXPECT_EQ(Historico(nfe.ChaveAcesso()), 1);
}

TEST_F(FechamentoGravacaoTest, WithoutAnIntakeListTheNoteStaysOpenAndTheWindowCloses) {
  xmlteste::TNFe nfe;
  nfe.numero = 69731;
  nfe.total = "100.00";
  nfe.dups = {{"001", "2026-04-15", "100.00"}};
  kit.sefaz.RecebeNFe(nfe.ChaveAcesso(), kProtocolo, cnpjEmpresa);
  AbreNFe(nfe, [&](TJanela& j) {
    Aplica(j);
    Sucesso("69731");
    vcl::UserClick(j.B_Grava);
    EXPECT_EQ(Erro(), "");
  });
  EXPECT_TRUE(fechada);
  EXPECT_EQ(Texto("SELECT SITUACAO FROM ZELTA_MAT.NOTA_ENTRADA WHERE CHAVE_ACESSO_NFE = :C",
                  {{"C", nfe.ChaveAcesso()}}),
            "A");
  EXPECT_EQ(Historico(nfe.ChaveAcesso()), 1);
}

// A transfer between the company's own branches: the orders of the load that shipped the NF-e
// take the boxes the inbound note received; an order of another load is left alone.
TEST_F(FechamentoGravacaoTest, TheTransferOrdersOfTheShippingLoadTakeTheNotesBoxes) {
  const std::string chave = xmlteste::Chave(cnpjEmpresa, "55", 69791);
  Exec(
      "INSERT INTO ZELTA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, SITUACAO, TIPO_DOCUMENTO, CHAVE_ACESSO)"
      " VALUES (69791, 'A', 1, :C)",
      {{"C", chave}});
  Exec(
      "INSERT INTO ZELTA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, NOTA_SAIDA,"
      " ID_NOTA_FISCAL, SEQUENCIAL_ROMANEIO) VALUES (69791, 1, 69791, 69791, 69791)");
  for (auto [ordem, romaneio] : {std::pair{69791, 69791}, {69792, 69799}})
    Exec(
        "INSERT INTO ZELTA_PCP.ORDEM_TRANSFERENCIA (ID_ORDEM_TRANSFERENCIA, CODIGO_EMPRESA,"
        " TRANSF_ROMANEIO) VALUES (:O, 1, :R)",
        {{"O", ordem}, {"R", romaneio}});
  Exec(
      "INSERT INTO ZELTA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA, NOTA_ENTRADA,"
      " CHAVE_ACESSO_NFE, SITUACAO) VALUES (69791, 4, 69791, :C, 'A')",
      {{"C", chave}});
  for (auto [item, caixas] : {std::pair{69791, 3}, {69792, 4}})
    Exec(
        "INSERT INTO ZELTA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA,"
        " QUANTIDADE_CAIXA) VALUES (:I, 69791, :Q)",
        {{"I", item}, {"Q", caixas}});
  importacaoxml::AtualizaCaixasTransferencia(69791);
  EXPECT_EQ(Linhas("SELECT ID_ORDEM_TRANSFERENCIA, NVL(QTDE_CX_NOTA_ENTRADA, -1)"
                   " FROM ZELTA_PCP.ORDEM_TRANSFERENCIA WHERE ID_ORDEM_TRANSFERENCIA IN"
                   " (69791, 69792) ORDER BY ID_ORDEM_TRANSFERENCIA"),
            (std::vector<std::string>{"69791|7", "69792|-1"}));
}

}  // namespace
