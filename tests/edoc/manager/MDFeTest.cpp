// The MDF-e: its text layout from small manifests, and the MDF-e tab driven as a clerk does
// from billing's hand-over (key 16): the status and mode, the checks before a send or a
// resolve, the lot and its answers applied, resolve and discard, export and observations, and
// the preview.
#include <filesystem>

#include "billing/run/ObservacaoEdoc.h"
#include "billing/run/U_eDocObservacao.h"
#include "edoc/manager/MonitoramentoEdoc.h"
#include "edoc/manager/TX2MDFe.h"
#include "edoc/manager/U_eDocCancelamento.h"
#include "edoc/outputs/SaidasEdoc.h"
#include "frame/search/U_PesquisaGlobal5.h"
#include "frame/routines/U_ZELTA_Arquivos.h"
#include "host/servidores/ChaveAcesso.h"
#include "hostdb/demo/edoc/DemoCondutores.h"
#include "tests/edoc/EdocFixture.h"
#include "tests/edoc/Gabarito.h"

namespace {

using namespace vcl;
using testsupport::FakeManagerEdoc;

class MDFeTest : public EdocTest {
 protected:
  MDFeTest() {
    manager.SimulaMDFe();
    ModoMDFe();
    // What the preview opens is recorded, not handed to the desktop.
    lancadorAnterior_ = SetLancaPrograma([this](const std::vector<std::string>& argv) {
      lancados.push_back(argv);
      return true;
    });
  }
  ~MDFeTest() override { SetLancaPrograma(lancadorAnterior_); }
  std::vector<std::vector<std::string>> lancados;
  TLancaPrograma lancadorAnterior_;
  // Settings, mode changes and a certificate good for another 400 days.
  void ModoMDFe() {
    manager.RespondeCom("mdfe/modo", [this](const testsupport::TPedidoManager& p) {
      if (p.Consulta.find("GETVENCIMENTOCERTIFICADO") != std::string::npos)
        return FakeManagerEdoc::VencimentoCertificado(host_.Clock() + 400);
      if (p.Consulta.find("Modo=") == 0) return manager.ModoAlterado(p.Consulta.substr(5));
      return FakeManagerEdoc::Configuracao({{"ModoOperacao", "Normal"}, {"NumeroAutomatico", "0"}});
    });
  }

  // A manifest of the demo company ready to send: emitter, route and the tractor unit.
  std::int64_t Manifesto(int numero, const std::string& situacao = "D", int forma = 1) {
    const std::int64_t id = hostdb::NextVal(db(), "ZELTA_FIS.SQ_MDFE");
    const std::string chave = Chave(numero);
    Exec(
        "INSERT INTO ZELTA_FIS.MDFE (ID_MDFE, CODIGO_EMPRESA, SITUACAO, MODELO_CODIGO_DOCUMENTO,"
        " DATA_EMISSAO, NUMERO_MDFE, SERIE, FORMA_EMISSAO, TOTAL_VALOR_MERCADORIA_TRANSP,"
        " TOTAL_PESO_BRUTO_CARGA, CHAVE_ACESSO, CHAVE_ACESSO_DIGITO, EMITENTE_UF_CODIGO_IBGE,"
        " TIPO_TRANSPORTADOR, EMITENTE_CNPJ, EMITENTE_INSCRICAO_ESTADUAL, EMITENTE_UF,"
        " EMITENTE_MUNICIPIO_CODIGO, EMITENTE_MUNICIPIO_NOME, EMITENTE_CEP,"
        " UF_CARREGAMENTO_INICIAL, UF_DESCARREGAMENTO_FINAL, RNTRC, VEICULO1_CODIGO,"
        " VEICULO1_PLACA, VEICULO1_TARA, VEICULO1_CAPACIDADEKG, VEICULO1_TIPO_RODADO,"
        " VEICULO1_TIPO_CARROCERIA, VEICULO1_UF, TIPO_CARGA, PRODUTO_PREDOMINANTE)"
        " VALUES (:ID, 1, :S, '58', TO_DATE('2024-03-01 08:30:00', 'YYYY-MM-DD HH24:MI:SS'),"
        " :N, '1', :F, 15400.5, 12000, :C, :DV, 43, 'ETC', '87412356000110', '0960012346', 'RS',"
        " 4314902, 'Porto Alegre', '90010-150', 'RS', 'SC', '1234567', 'CAV01', 'IXT4B21',"
        " 9800, 30000, '03', '02', 'RS', 1, 'Carne bovina congelada')",
        {{"ID", id}, {"S", situacao}, {"N", numero}, {"F", forma}, {"C", chave},
         {"DV", chave.substr(43)}});
    return id;
  }
  static std::string Chave(int numero) {
    std::string n = std::to_string(numero);
    return testsupport::ComDigito("4324038741235600011058001" + std::string(9 - n.size(), '0') + n +
                                  "1" + "0000000" + std::to_string(numero % 10));
  }
  std::string Situacao(std::int64_t id) {
    return Scalar("SELECT SITUACAO FROM ZELTA_FIS.MDFE WHERE ID_MDFE = :I", {{"I", id}})
        .AsString();
  }
  std::string Layout(std::int64_t id, bool notasEmVigor = false) {
    TGeradorTX2MDFe g(db());
    g.NotaTecnicaVigente = [notasEmVigor](const std::string&, double, double) {
      return notasEmVigor;
    };
    TMDFe m;
    m.id_mdfe = static_cast<std::int32_t>(id);
    g.gerarMDFe(m, 77);
    std::string t;
    for (const std::string& l : m.MDFe) t += l + "\n";
    return t;
  }
  static bool Tem(const std::string& texto, const std::string& linha) {
    return ("\n" + texto).find("\n" + linha + "\n") != std::string::npos;
  }
  // The window on the manifests, as billing's MDF-e tab hands them over.
  void NaAbaMDFe(const std::vector<std::int64_t>& ids, const std::function<void(TF_eDoc&)>& passo) {
    PoeNaChave(16, ids);
    auto* j = Janela();
    dialogos.Modal("F_eDoc", [&](TForm& f) {
      passo(*j);
      Fecha(f);
    });
    j->gerenciarMDFe();
  }
  void Marca(TF_eDoc& j, const std::vector<std::int64_t>& ids) {
    UserClick(j.b_DesmarcarTodos);
    for (std::int64_t id : ids) MarcaNaLista(j.cxGridDBTMDFe, *j.Q_MDFe, "ID_MDFE", id, 1);
  }
  std::string logAtual;
  std::string Log(TF_eDoc& j) {
    std::string t;
    for (int i = 0; i < j.RichProgresso->Lines()->Count(); ++i)
      t += j.RichProgresso->Lines()->Get(i) + "\n";
    return t;
  }
};

// ------------------------------------------------------------------ layout

TEST_F(MDFeTest, AManifestWithoutItsOptionalPartsWritesOnlyItsBlocks) {
  const std::int64_t id = Manifesto(11);
  Exec("UPDATE ZELTA_FIS.MDFE SET INFORMACAO_COMPLEMENTAR = :T WHERE ID_MDFE = :I",
       {{"T", "Carga refrigerada\r\n  manter a -18 C  \nsem paradas"}, {"I", id}});
  const std::string texto = Layout(id);
  EXPECT_EQ(texto, Gabarito("mdfe_simples.txt", texto));
  // No trailer, seal, toll voucher, insurance or freight payment: no block at all.
  for (const char* b : {"incluirveicReboque", "incluirlacres", "incluirdisp", "incluirseg",
                        "incluirinfPag", "INCLUIRINFCONTRATANTE", "INCLUIRINFCIOT"})
    EXPECT_FALSE(Tem(texto, b)) << b;
  EXPECT_TRUE(Tem(texto, "INFCPL_80=Carga refrigerada manter a -18 C sem paradas"));
  // The weight as it is, and no hash lines with the switch off.
  EXPECT_TRUE(Tem(texto, "QCARGA_75=12000.0000"));
  EXPECT_EQ(texto.find("HASHCSRT_184"), std::string::npos);
  EXPECT_EQ(texto.find("IDCSRT_183"), std::string::npos);
  // The text sent stays on the row.
  EXPECT_EQ(Scalar("SELECT ARQUIVO_TX2 FROM ZELTA_FIS.MDFE WHERE ID_MDFE = :I", {{"I", id}})
                .AsString()
                .substr(0, 15),
            "incluirenviMDFe");
  // A weight of nothing still goes out positive.
  Exec("UPDATE ZELTA_FIS.MDFE SET TOTAL_PESO_BRUTO_CARGA = 0 WHERE ID_MDFE = :I", {{"I", id}});
  EXPECT_TRUE(Tem(Layout(id), "QCARGA_75=0.0001"));
  // Without a key nothing is built.
  Exec("UPDATE ZELTA_FIS.MDFE SET CHAVE_ACESSO = NULL WHERE ID_MDFE = :I", {{"I", id}});
  EXPECT_THROW(Layout(id), rtl::Exception);
}

TEST_F(MDFeTest, OwnersInsuranceContractingPartiesAndPaymentFollowTheirRules) {
  const std::int64_t id = Manifesto(12);
  // A trailer of another owner, a person; the tractor of a company owner.
  Exec(
      "UPDATE ZELTA_FIS.MDFE SET VEICULO1_OUTRO_PROPRIETARIO = 1, VEICULO1_PROPRIETARIO_TIPO = 'J',"
      " VEICULO1_PROPRIETARIO_CPF_CNPJ = '11222333000144', VEICULO1_PROPRIETARIO_NOME = 'Frota Sul',"
      " VEICULO2_CODIGO = 'REB01', VEICULO2_PLACA = 'IYQ7C35', VEICULO2_TARA = 5000,"
      " VEICULO2_OUTRO_PROPRIETARIO = 1, VEICULO2_PROPRIETARIO_TIPO = 'F',"
      " VEICULO2_PROPRIETARIO_CPF_CNPJ = '12345678909', VEICULO2_PROPRIETARIO_RNTC = '998877',"
      " VEICULO2_PROPRIETARIO_NOME = 'João Silva', VEICULO2_UF = 'RS',"
      " VEICULO4_CODIGO = 'REB02', VEICULO4_PLACA = 'IAB1C23'"
      " WHERE ID_MDFE = :I",
      {{"I", id}});
  for (int resp : {4, 5, 3})
    Exec("INSERT INTO ZELTA_FIS.MDFE_SEGURO (ID_MDFE_SEGURO, ID_MDFE, RESPONSAVEL_SEGURO,"
         " NOME_SEGURADORA, NUMERO_APOLICE) VALUES (ZELTA_FIS.SQ_MDFE_SEGURO.NEXTVAL, :I, :R,"
         " 'Seguradora Gaúcha', :A)",
         {{"I", id}, {"R", resp}, {"A", "AP" + std::to_string(resp)}});
  Exec("INSERT INTO ZELTA_FIS.MDFE_CONTRATANTE (ID_MDFE_CONTRATANTE, ID_MDFE, CNPJ_CONTRATANTE,"
       " NOME_CONTRATANTE) VALUES (1, :I, '99888777000166', 'Frigorífico Contratante')",
       {{"I", id}});
  std::string texto = Layout(id);
  EXPECT_EQ(texto, Gabarito("mdfe_proprietarios.txt", texto));
  EXPECT_TRUE(Tem(texto, "CNPJ_RODO_29=11222333000144"));
  EXPECT_FALSE(Tem(texto, "CPF_RODO_28=11222333000144"));
  EXPECT_TRUE(Tem(texto, "CPF_RODO_37=12345678909"));
  EXPECT_EQ(texto.find("CNPJ_RODO_38"), std::string::npos);
  EXPECT_TRUE(Tem(texto, "RNTRC_RODO_22=00998877"));
  EXPECT_TRUE(Tem(texto, "PLACA_RODO_17=IAB1C23"));  // vehicle 4 after 2, none for 3
  EXPECT_TRUE(Tem(texto, "RESPSEG_153=1"));
  EXPECT_TRUE(Tem(texto, "RESPSEG_153=2"));
  EXPECT_TRUE(Tem(texto, "RESPSEG_153=3"));
  EXPECT_TRUE(Tem(texto, "INCLUIRINFCONTRATANTE"));

  // A freight-operation code, or a toll voucher of the load, drops the contracting parties.
  Exec("INSERT INTO ZELTA_FIS.MDFE_CIOT (ID_MDFE_CIOT, ID_MDFE, REGISTRO_CIOT,"
       " CNPJ_RESPONSAVEL_CIOT) VALUES (1, :I, '12345', '11222333000144')",
       {{"I", id}});
  texto = Layout(id);
  EXPECT_FALSE(Tem(texto, "INCLUIRINFCONTRATANTE"));
  EXPECT_TRUE(Tem(texto, "CIOT_RODO_3=000000012345"));
  Exec("DELETE FROM ZELTA_FIS.MDFE_CIOT");
  const std::int64_t carga = RomaneiosComNotas()[0];
  Exec("UPDATE ZELTA_FIS.MDFE SET SEQUENCIAL_ROMANEIO = :R WHERE ID_MDFE = :I",
       {{"R", carga}, {"I", id}});
  Exec("INSERT INTO ZELTA_FIS.ROMANEIO_VALE_PEDAGIO (ID_ROMANEIO_VALE_PEDAGIO,"
       " SEQUENCIAL_ROMANEIO, FORNECEDOR_CNPJ, NUM_COMPROVANTE, VALOR, TIPO, COMBINACAO_VEICULAR)"
       " VALUES (ZELTA_FIS.SQ_ROMANEIO_VALE_PEDAGIO.NEXTVAL, :R, '33444555000177', 'VP-1', 87.5,"
       " '01', '7')",
       {{"R", carga}});
  Exec("INSERT INTO ZELTA_FIS.ROMANEIO_PAGAMENTO_FRETE (ID_ROMANEIO_PAGAMENTO_FRETE,"
       " SEQUENCIAL_ROMANEIO, TIPO_PAGAMENTO, VALOR_CONTRATO, CODIGO_BANCO, AGENCIA,"
       " DIGITO_AGENCIA, CHAVE_PIX) VALUES (ZELTA_FIS.SQ_ROMANEIO_PAGAMENTO_FRETE.NEXTVAL, :R, 0,"
       " 1500, 41, '0123', '4', 'pix@transportes.com.br')",
       {{"R", carga}});
  texto = Layout(id);
  EXPECT_FALSE(Tem(texto, "INCLUIRINFCONTRATANTE"));
  EXPECT_TRUE(Tem(texto, "VVALEPED_RODO_71=87.50"));
  EXPECT_EQ(texto.find("TPVALEPED_RODO_212"), std::string::npos);
  // Without the technical note the bank data goes and the PIX key does not.
  EXPECT_TRUE(Tem(texto, "CODBANCO_191=041"));
  EXPECT_TRUE(Tem(texto, "CODAGENCIA_192=01234"));
  EXPECT_EQ(texto.find("PIX_215"), std::string::npos);
  // With it, PIX alone.
  texto = Layout(id, true);
  EXPECT_EQ(texto, Gabarito("mdfe_pix.txt", texto));
  EXPECT_TRUE(Tem(texto, "PIX_215=pix@transportes.com.br"));
  EXPECT_EQ(texto.find("CODBANCO_191"), std::string::npos);
  EXPECT_EQ(texto.find("CODAGENCIA_192"), std::string::npos);
  EXPECT_TRUE(Tem(texto, "TPVALEPED_RODO_212=01"));
  EXPECT_TRUE(Tem(texto, "CATEGCOMBVEIC_RODO_213=07"));
}

TEST_F(MDFeTest, TheHashGoesWithTheSwitchAndABilledLoadGivesItsText) {
  const std::int64_t id = Manifesto(13);
  Exec("UPDATE ZELTA_NFE.PARAMETROS SET ENVIA_HASH_RESP_TECNICO = 1, ID_CSRT_RESP_TECNICO = '01',"
       " CSRT_RESP_TECNICO = 'G8063VRTNDMO886SFNK5LDUDEI24XJ22YIPO' WHERE CODIGO_EMPRESA = 1");
  const std::string texto = Layout(id);
  EXPECT_TRUE(Tem(texto, "IDCSRT_183=01"));
  EXPECT_TRUE(Tem(texto, "HASHCSRT_184=" + hashCSRT("G8063VRTNDMO886SFNK5LDUDEI24XJ22YIPO",
                                                    Chave(13))));

  // The billing run's manifest of a load, as it comes.
  Exec("UPDATE ZELTA_NFE.PARAMETROS SET ENVIA_HASH_RESP_TECNICO = 0 WHERE CODIGO_EMPRESA = 1");
  const std::int64_t carga = RomaneiosComNotas()[1];
  Exec("UPDATE ZELTA_VEN.ROMANEIO SET ID_MDFE = NULL WHERE SEQUENCIAL_ROMANEIO = :R",
       {{"R", carga}});
  Exec("BEGIN ZELTA_FIS.PKG_MDFE.FATURAR_MDFE_ROMANEIO(:R, 'F'); END;", {{"R", carga}});
  const std::int64_t gerado =
      Scalar("SELECT ID_MDFE FROM ZELTA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = :R",
             {{"R", carga}})
          .AsInteger();
  std::string doFaturamento = Layout(gerado);
  EXPECT_TRUE(Tem(doFaturamento, "CNPJ_26=87412356000110"));
  EXPECT_TRUE(Tem(doFaturamento, "MOD_8=58"));
  const std::string chave =
      Scalar("SELECT CHAVE_ACESSO FROM ZELTA_FIS.MDFE WHERE ID_MDFE = :I", {{"I", gerado}})
          .AsString();
  EXPECT_EQ(chave.size(), 44u);
  EXPECT_TRUE(Tem(doFaturamento, "ID_3=MDFe" + chave));
}

// ------------------------------------------------------------------ tab, status and modes

TEST_F(MDFeTest, TheTabShowsTheHandedManifestsAndReadsTheStatusMode) {
  PoeNaChave(16, {});
  dialogos.Expect(DialogKind::MessageDlg, mrOk,
                  "Nenhum documento eletrônico (Próprio) a ser gerenciado");
  Janela()->gerenciarMDFe();

  const std::int64_t a = Manifesto(21), b = Manifesto(22, "A");
  NaAbaMDFe({a, b}, [&](TF_eDoc& j) {
    testsupport::Screenshot(j, "edoc_mdfe");
    EXPECT_TRUE(j.TabSheetMDFe->TabVisible());
    EXPECT_FALSE(j.TabSheetNFe->TabVisible());
    EXPECT_EQ(j.LblDanfeDacte->Caption(), "DAMDFE");
    EXPECT_TRUE(j.btnEncerra->Visible());
    EXPECT_FALSE(j.btnInserirCondutor->Visible());
    EXPECT_EQ(j.cxGridDBTMDFe->ViewRowCount(), 2);
    ASSERT_EQ(j.comboModo->Items()->Count(), 2);
    // The status answer's mode word, in either case.
    struct Caso {
      const char* modo;
      int item;
    };
    for (const Caso& c : {Caso{"Normal", 0}, Caso{"NORMAL", 0}, Caso{"Contingencia", 1},
                          Caso{"SVC-RS", 1}}) {
      SCOPED_TRACE(c.modo);
      j.validarStatusMDFe(manager.Status("Homologação", c.modo));
      EXPECT_EQ(j.comboModo->ItemIndex(), c.item);
      EXPECT_EQ(j.GroupBoxMotivoContingencia->Visible(), c.item == 1);
      EXPECT_EQ(j.lblAmbiente->Caption(), "Homologação");
      EXPECT_EQ(j.lblSefaz->Caption(), "Serviço em Operação");
    }
    // Clearing unticks every row, also those not in view.
    UserClick(j.b_SelecionarTodos);
    EXPECT_EQ(j.selecionarMDFe()->RecordCount(), 2);
    UserClick(j.b_DesmarcarTodos);
    EXPECT_TRUE(j.selecionarMDFe()->IsEmpty());
    UserClick(j.b_InverterSelecao);
    EXPECT_EQ(NaChave(1), 0);
    j.selecionarMDFe();
    EXPECT_EQ(NaChave(1), 2);
  });
}

// ------------------------------------------------------------------ send and resolve

TEST_F(MDFeTest, ASendWritesEachAnswerAndResolveSettlesWhatIsLeft) {
  struct Caso {
    const char* situacao;  // what the server reports
    const char* esperada;  // the manifest's letter afterwards
  };
  const std::vector<Caso> casos = {{"AUTORIZADA", "A"}, {"DENEGADA", "G"}, {"ENCERRADA", "E"},
                                   // Refused on a send: it waits in processing for a resolve.
                                   {"REJEITADA", "P"}, {"RECEBIDA", "P"}};
  std::vector<std::int64_t> ids;
  std::map<std::string, std::string> porChave;
  for (size_t i = 0; i < casos.size(); ++i) {
    ids.push_back(Manifesto(30 + static_cast<int>(i)));
    porChave[Chave(30 + static_cast<int>(i))] = casos[i].situacao;
  }
  manager.SimulaMDFe([&](const std::string& chave, bool) {
    const std::string s = porChave.count(chave) ? porChave[chave] : "AUTORIZADA";
    return manager.LinhaMDFe(chave, s == "REJEITADA" ? "611" : "100", "Resultado " + s, s);
  });
  ModoMDFe();
  NaAbaMDFe(ids, [&](TF_eDoc& j) {
    UserClick(j.b_SelecionarTodos);
    UserClick(j.btnEnvia);
    const std::string log = Log(j);
    EXPECT_NE(log.find("MDFe 30 adicionado ao lote."), std::string::npos) << log;
  });
  for (size_t i = 0; i < casos.size(); ++i)
    EXPECT_EQ(Situacao(ids[i]), casos[i].esperada) << casos[i].situacao;
  ASSERT_EQ(manager.LotesMDFe().size(), 1u);
  EXPECT_EQ(manager.LotesMDFe()[0].Chaves.size(), casos.size());
  EXPECT_EQ(Scalar("SELECT NUMERO_PROTOCOLO FROM ZELTA_FIS.MDFE WHERE ID_MDFE = :I",
                   {{"I", ids[0]}})
                .AsString(),
            "158240000012345");
  EXPECT_NE(Scalar("SELECT ARQUIVO_MDFE FROM ZELTA_FIS.MDFE WHERE ID_MDFE = :I", {{"I", ids[0]}})
                .AsString()
                .find("<mdfeProc"),
            std::string::npos);
  EXPECT_FALSE(Scalar("SELECT ARQUIVO_TX2 FROM ZELTA_FIS.MDFE WHERE ID_MDFE = :I",
                      {{"I", ids[1]}})
                   .IsNull());
  // The answers went to the answer log.
  EXPECT_GE(Scalar("SELECT COUNT(*) FROM ZELTA.LOG_ZELTA WHERE OBSERVACAO LIKE 'Retorno MDFE - %'")
                .AsInteger(),
            1);

  // Resolve: the manifest left in processing is still REJEITADA at the server, so it is
  // resolved there; one reported authorised is applied at once.
  const std::int64_t autorizar = Manifesto(40, "P");
  porChave[Chave(34)] = "REJEITADA";
  porChave[Chave(40)] = "AUTORIZADA";
  NaAbaMDFe({ids[4], autorizar}, [&](TF_eDoc& j) {
    UserClick(j.b_SelecionarTodos);
    UserClick(j.btnResolve);
  });
  EXPECT_EQ(Situacao(autorizar), "A");
  EXPECT_EQ(Situacao(ids[4]), "D");  // rejected after resolving: back to typing, discarded
  ASSERT_EQ(manager.Pedidos("mdfe/resolve").size(), 1u);
  EXPECT_EQ(manager.Pedidos("mdfe/resolve")[0].Campo("chaveNota"), Chave(34));
  EXPECT_EQ(manager.Pedidos("mdfe/descarta").size(), 1u);
}

TEST_F(MDFeTest, TheChecksRefuseBeforeAnythingIsSent) {
  const std::int64_t digitacao = Manifesto(50), processando = Manifesto(51, "P");
  NaAbaMDFe({digitacao, processando}, [&](TF_eDoc& j) {
    Marca(j, {digitacao, processando});
    dialogos.Expect(DialogKind::MessageDlg, mrOk,
                    "Atenção! Somente é permitido enviar MDFe em Digitação!");
    UserClick(j.btnEnvia);
    dialogos.Expect(DialogKind::MessageDlg, mrOk,
                    "Atenção! Somente é permitido resolver MDFe em Processamento!");
    UserClick(j.btnResolve);
    // Resolve only in normal mode.
    EscolheModo(j, 1);
    dialogos.Expect(DialogKind::MessageDlg, mrOk,
                    "Atenção! Somente é possível utilizar o Resolve no modo Normal!");
    UserClick(j.btnResolve);
    // A send in contingency needs its reason.
    Marca(j, {digitacao});
    dialogos.Expect(DialogKind::MessageDlg, mrOk,
                    "Atenção! Informe o motivo da Contingência para prosseguir! ");
    UserClick(j.btnEnvia);
    EscolheModo(j, 0);
    Marca(j, {});
    dialogos.Expect(DialogKind::MessageDlg, mrOk, "Atenção! Selecione um MDFe para prosseguir! ");
    UserClick(j.btnEnvia);
  });
  EXPECT_TRUE(manager.Pedidos("mdfe/envia").empty());
  EXPECT_TRUE(manager.Pedidos("mdfe/resolve").empty());
  EXPECT_EQ(Situacao(digitacao), "D");
  EXPECT_EQ(Situacao(processando), "P");
}

TEST_F(MDFeTest, AFailedResolveReturnsTheManifestToTypingAndAnUnreachableServerLeavesP) {
  const std::int64_t a = Manifesto(60, "P"), b = Manifesto(61, "P");
  manager.SimulaMDFe([&](const std::string& chave, bool) {
    return manager.LinhaMDFe(chave, "", "", "ENVIADA");
  });
  ModoMDFe();
  struct Caso {
    const char* classe;
    bool descarta;
  };
  for (const Caso& c : {Caso{"EspdManMDFeException", true},
                        Caso{"EspdManCTeHandleNotFoundException", false}}) {
    SCOPED_TRACE(c.classe);
    Exec("UPDATE ZELTA_FIS.MDFE SET SITUACAO = 'P' WHERE ID_MDFE = :I", {{"I", a}});
    const size_t antes = manager.Pedidos("mdfe/descarta").size();
    manager.Responde("mdfe/resolve", manager.Excecao(c.classe, "Falha no resolve"));
    NaAbaMDFe({a}, [&](TF_eDoc& j) {
      UserClick(j.b_SelecionarTodos);
      UserClick(j.btnResolve);
      EXPECT_NE(Log(j).find("Falha no resolve"), std::string::npos);
    });
    EXPECT_EQ(Situacao(a), "D");
    EXPECT_EQ(manager.Pedidos("mdfe/descarta").size() - antes, c.descarta ? 1u : 0u);
  }

  // The server goes away after taking the lot: the manifests stay in processing.
  Exec("UPDATE ZELTA_FIS.MDFE SET SITUACAO = 'D' WHERE ID_MDFE IN (:A, :B)", {{"A", a}, {"B", b}});
  manager.RespondeBruto("mdfe/consulta", {503, {}, "", 0});
  NaAbaMDFe({a, b}, [&](TF_eDoc& j) {
    UserClick(j.b_SelecionarTodos);
    UserClick(j.btnEnvia);
  });
  EXPECT_EQ(Situacao(a), "P");
  EXPECT_EQ(Situacao(b), "P");
}

TEST_F(MDFeTest, AConsultationLineOfAnotherManifestIsSkippedAndAnExceptionXmlKeepsTheRow) {
  const std::int64_t a = Manifesto(70);
  // The server's answer names a key nobody selected besides ours.
  manager.RespondeCom("mdfe/envia", [&](const testsupport::TPedidoManager&) {
    return manager.Linha({"OK", Chave(70)}) + "\r\n" + manager.Linha({"OK", Chave(99)});
  });
  manager.RespondeCom("mdfe/consulta", [&](const testsupport::TPedidoManager& p) {
    const std::string consulta = net::UrlDecode(p.Consulta);
    if (consulta.find("Campos=xml&") != std::string::npos)
      return manager.Excecao("EspdManException", "XML indisponível");
    return manager.LinhaMDFe(consulta.substr(consulta.find("Filtro=chave=") + 13), "100",
                             "Autorizado", "AUTORIZADA");
  });
  NaAbaMDFe({a}, [&](TF_eDoc& j) {
    UserClick(j.b_SelecionarTodos);
    UserClick(j.btnEnvia);
    EXPECT_NE(Log(j).find("Falha ao obter o XML do MDFe"), std::string::npos);
  });
  EXPECT_EQ(Situacao(a), "A");
  EXPECT_TRUE(
      Scalar("SELECT ARQUIVO_MDFE FROM ZELTA_FIS.MDFE WHERE ID_MDFE = :I", {{"I", a}}).IsNull());
}

// ------------------------------------------------------------------ export, observations, preview

TEST_F(MDFeTest, ExportObservationsAndPreviewRefuseWhatTheyMayNotTake) {
  const std::int64_t autorizado = Manifesto(80, "A"), digitacao = Manifesto(81),
                     contingencia = Manifesto(82, "D", 2);
  NaAbaMDFe({autorizado, digitacao, contingencia}, [&](TF_eDoc& j) {
    Marca(j, {autorizado, digitacao});
    dialogos.Expect(DialogKind::MessageDlg, mrOk,
                    "O(s) MDFe(s) 81 selecionado(s) não podem ser exportados!");
    UserClick(j.btnExporta);
    Marca(j, {autorizado});
    dialogos.Expect(DialogKind::MessageDlg, mrOk,
                    "Somente é permitido alterar observações de MDFe em digitaçao!");
    UserClick(j.btnObservacaoMDFe);
    // Only typing in normal emission: the first warning and nothing fetched.
    Marca(j, {digitacao});
    dialogos.Expect(DialogKind::MessageDlg, mrOk, "Os Documentos 81 não serão impressos");
    UserClick(j.btnPreview);
    EXPECT_TRUE(manager.Pedidos("mdfe/imprime").empty());
    // In typing but issued in contingency: fetched and printed.
    Marca(j, {contingencia});
    UserClick(j.btnPreview);
    ASSERT_EQ(manager.Pedidos("mdfe/imprime").size(), 1u);
    EXPECT_NE(manager.Pedidos("mdfe/imprime")[0].Consulta.find(Chave(82)), std::string::npos);
    ASSERT_EQ(lancados.size(), 1u);
    EXPECT_NE(lancados[0].back().find("MDFe"), std::string::npos);
  });
}

// Printing asks the server to print each manifest the authority has taken (or one issued in
// contingency) on its printer; one in typing in normal emission is named and left out.
TEST_F(MDFeTest, PrintingSendsEachAcceptedManifestToTheServersPrinter) {
  const std::int64_t autorizado = Manifesto(90, "A"), encerrado = Manifesto(91, "E"),
                     digitacao = Manifesto(92), contingencia = Manifesto(93, "D", 2);
  const struct {
    std::vector<std::int64_t> marcados;
    std::vector<int> impressos;  // manifest numbers asked of the server, in order
    DialogKind tipo;
    const char* aviso;
  } casos[] = {
      {{digitacao},
       {},
       DialogKind::MessageDlg,
       "Os Documentos 92 não serão impressos pois não se encontram Autorizados, Cancelados ou "
       "Denegados!"},
      {{autorizado, encerrado, digitacao, contingencia},
       {90, 91, 93},
       DialogKind::MessageDlg,
       "Os Documentos 92 não serão impressos pois não se encontram Autorizados, Cancelados ou "
       "Denegados!\rOS outros Documentos Selecionados foram impressos!"},
      {{autorizado}, {90}, DialogKind::MessageDlg, "Documentos impressos na impressora padrão!"},
  };
  NaAbaMDFe({autorizado, encerrado, digitacao, contingencia}, [&](TF_eDoc& j) {
    for (const auto& c : casos) {
      SCOPED_TRACE(c.aviso);
      const size_t antes = manager.Pedidos("mdfe/imprime").size();
      Marca(j, c.marcados);
      dialogos.Expect(c.tipo, mrOk, c.aviso);
      UserClick(j.btnImprime);
      const auto pedidos = manager.Pedidos("mdfe/imprime");
      ASSERT_EQ(pedidos.size(), antes + c.impressos.size());
      for (size_t i = 0; i < c.impressos.size(); ++i) {
        const std::string& consulta = pedidos[antes + i].Consulta;
        EXPECT_EQ(consulta, "ChaveNota=" + Chave(c.impressos[i]) +
                                "&Impressora=&ModoImpressao=Impressora&quantidade=1&Url=0");
      }
      EXPECT_TRUE(j.btnImprime->Enabled());
    }
    EXPECT_TRUE(lancados.empty());  // printed at the server: nothing opened here
  });
}

TEST_F(MDFeTest, ObservationsGoIntoEveryTickedManifestStillInTyping) {
  RegistraObservacaoEdoc();
  struct Desregistra {
    ~Desregistra() { DefineEditorObservacaoEdoc({}); }
  } desregistra;
  const std::int64_t a = Manifesto(85), b = Manifesto(86);
  Exec("UPDATE ZELTA_FIS.MDFE SET INFORMACAO_COMPLEMENTAR = 'Carga refrigerada' WHERE ID_MDFE = :I",
       {{"I", a}});
  auto texto = [&](std::int64_t id) {
    const rtl::Variant v = Scalar(
        "SELECT INFORMACAO_COMPLEMENTAR FROM ZELTA_FIS.MDFE WHERE ID_MDFE = :I", {{"I", id}});
    return v.IsNull() ? std::string("<vazio>") : v.AsString();
  };
  // Types into the editor and saves, confirming the text goes into both; what was typed.
  auto edita = [&](TF_eDoc& j, const std::string& digitado,
                   const std::function<void()>& antesDeGravar) {
    std::string final;
    dialogos.Modal("F_eDocObservacao", [&](TForm& f) {
      auto& d = dynamic_cast<TF_eDocObservacao&>(f);
      EXPECT_EQ(d.DBMemo1->Text(), texto(a));  // the first ticked manifest's text
      EXPECT_FALSE(d.DBMemo1->ReadOnly());
      testsupport::Screenshot(d, "edoc_mdfe_observacoes");
      d.DBMemo1->UserType(digitado);
      final = d.DBMemo1->Text();
      dialogos.Expect(DialogKind::MessageBox, mrYes, "Existe mais de uma MDFe selecionada");
      if (antesDeGravar) antesDeGravar();
      UserClick(d.B_Grava);
    });
    UserClick(j.btnObservacaoMDFe);
    return final;
  };
  NaAbaMDFe({a, b}, [&](TF_eDoc& j) {
    UserClick(j.b_SelecionarTodos);
    const std::string gravado = edita(j, "Carga refrigerada a -18 graus", {});
    EXPECT_EQ(texto(a), gravado);
    EXPECT_EQ(texto(b), gravado);
    EXPECT_FALSE(db().InTransaction());

    // Inside work of the caller's still pending: the text joins it, and the caller ends it.
    db().StartTransaction();
    edita(j, "Descarga na doca 2", {});
    ASSERT_TRUE(db().InTransaction());
    db().Rollback();
    EXPECT_EQ(texto(b), gravado);

    // Another clerk sends one while the editor is open: nothing is written, the clerk is told.
    edita(j, "Texto que não fica", [&] {
      auto outro = db().OpenSecondConnection();
      hostdb::Exec(*outro, "UPDATE ZELTA_FIS.MDFE SET SITUACAO = 'P' WHERE ID_MDFE = :I",
                   {{"I", b}});
      dialogos.Expect(DialogKind::MessageDlg, mrOk,
                      "Atenção! O MDFe 86 saiu da digitação por outro usuário");
    });
    EXPECT_EQ(texto(a), gravado);
    EXPECT_EQ(texto(b), gravado);
  });
}

// ------------------------------------------------------------------ events

TEST_F(MDFeTest, ACancellationIsRecordedOnlyWhenTheAuthorityAnswers135) {
  constexpr const char* kJustificativa = "Carga desfeita & refeita em outro manifesto";
  auto cancela = [&](const std::vector<std::int64_t>& ids, const std::vector<std::string>& depois) {
    NaAbaMDFe(ids, [&](TF_eDoc& j) {
      UserClick(j.b_SelecionarTodos);
      dialogos.Expect(DialogKind::MessageDlg, mrYes, "Deseja realmente Cancelar esta(s) MDFe(s)?");
      dialogos.Modal("F_eDocCancelamento", [&](TForm& f) {
        auto& d = static_cast<TF_eDocCancelamento&>(f);
        vcl::UserReplaceText(d.MemoJustificativaCancelamento, kJustificativa);
        UserClick(d.B_OK);
      });
      for (const std::string& m : depois) dialogos.Expect(DialogKind::MessageDlg, mrOk, m);
      UserClick(j.btnCancela);
      EXPECT_TRUE(j.btnCancela->Enabled());
      logAtual = Log(j);
    });
  };
  // An authorised and a closed manifest pass the check; the closed one is then refused.
  const std::int64_t a = Manifesto(90, "A"), e = Manifesto(91, "E");
  manager.Responde("mdfe/cancela", "158240000077777|135|Evento registrado e vinculado ao MDF-e");
  cancela({a, e}, {"Atenção! Somente é permitido cancelar uma MDFe na situação \"Autorizada\"!"});
  EXPECT_EQ(Situacao(a), "C");
  EXPECT_EQ(Situacao(e), "E");
  EXPECT_EQ(Scalar("SELECT NUMERO_PROTOCOLO_CANCELAMENTO || '/' || JUSTIFICATIVA_CANCELAMENTO"
                   "  FROM ZELTA_FIS.MDFE WHERE ID_MDFE = :I",
                   {{"I", a}})
                .AsString(),
            std::string("158240000077777/") + kJustificativa);
  ASSERT_EQ(manager.Pedidos("mdfe/cancela").size(), 1u);
  const auto p = manager.Pedidos("mdfe/cancela")[0];
  EXPECT_EQ(p.Campo("ChaveNota"), Chave(90));
  EXPECT_EQ(p.Campo("Justificativa"), kJustificativa);  // the "&" arrives intact
  EXPECT_EQ(p.Campo("DHEvento").size(), 25u);

  // Another code: the manifest waits in processing and the clerk reads the server's message.
  const std::int64_t b = Manifesto(92, "A");
  manager.Responde("mdfe/cancela", "|218|Rejeição: MDF-e já encerrado");
  cancela({b}, {});
  EXPECT_EQ(Situacao(b), "P");
  EXPECT_NE(logAtual.find("Rejeição: MDF-e já encerrado"), std::string::npos) << logAtual;
  // The check refuses a manifest neither authorised nor closed.
  const std::int64_t d = Manifesto(93);
  NaAbaMDFe({d}, [&](TF_eDoc& j) {
    UserClick(j.b_SelecionarTodos);
    dialogos.Expect(DialogKind::MessageDlg, mrOk,
                    "Não é permitido o cancelamento da(s) MDFe(s) 93 pois somente é permitido");
    UserClick(j.btnCancela);
  });
}

TEST_F(MDFeTest, ClosingDriversAndMailGoOneManifestAtATime) {
  const std::int64_t a = Manifesto(100, "A");
  // Closing: the consultation confirms it.
  manager.Responde("mdfe/encerra", "158240000055555|135|Encerramento homologado");
  manager.SimulaMDFe([&](const std::string& chave, bool) {
    return manager.LinhaMDFe(chave, "132", "Encerramento de MDF-e homologado", "ENCERRADA");
  });
  ModoMDFe();
  NaAbaMDFe({a}, [&](TF_eDoc& j) {
    UserClick(j.b_SelecionarTodos);
    EXPECT_TRUE(j.btnEncerra->Enabled());
    dialogos.Expect(DialogKind::MessageDlg, mrYes, "Deseja realmente Encerrar esta(s) MDFe(s)?");
    UserClick(j.btnEncerra);
  });
  EXPECT_EQ(Situacao(a), "E");
  ASSERT_EQ(manager.Pedidos("mdfe/encerra").size(), 1u);
  EXPECT_EQ(manager.Pedidos("mdfe/encerra")[0].Campo("CodUfEncerramento"), "43");
  EXPECT_EQ(manager.Pedidos("mdfe/encerra")[0].Campo("CodMunicipioEncerramento"), "4314902");

  // A further driver: the name's "&" arrives whole; a cancelled search sends nothing.
  const std::int64_t b = Manifesto(101, "A");
  Exec("INSERT INTO ZELTA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, TIPO_PESSOA, CPF_CNPJ)"
       " VALUES (990001, 990001, 'Silva & Filhos Transportes', 'F', '12345678909')");
  Exec("INSERT INTO ZELTA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, ID_ENTIDADE, NOME, CODIGO_FUNCAO)"
       " VALUES (990001, 990001, 'Silva & Filhos Transportes', :F)",
       {{"F", hostdb::kFuncaoMotoristaDemo}});
  manager.Responde("mdfe/inccond", "OK");
  for (bool escolhe : {false, true}) {
    SCOPED_TRACE(escolhe);
    NaAbaMDFe({b}, [&](TF_eDoc& j) {
      UserClick(j.b_SelecionarTodos);
      dialogos.Modal("", [&](TForm& form) {
        auto& f = dynamic_cast<TF_PesquisaGlobal5&>(form);
        ASSERT_TRUE(f.Query->Active());
        ASSERT_TRUE(f.Query->Locate("Código", rtl::Variant(990001LL)));
        UserClick(escolhe ? f.B_OK : f.B_Cancela);
      });
      UserClick(j.btnInserirCondutor);
    });
    EXPECT_EQ(manager.Pedidos("mdfe/inccond").size(), escolhe ? 1u : 0u);
  }
  const auto c = manager.Pedidos("mdfe/inccond");
  ASSERT_EQ(c.size(), 1u);
  EXPECT_EQ(c[0].Campo("NomeCondutor"), "Silva & Filhos Transportes");
  EXPECT_EQ(c[0].Campo("CPFCondutor"), "12345678909");
  EXPECT_EQ(c[0].Campo("Documento"), "ICO");
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ZELTA_FIS.MDFE_MOTORISTA WHERE ID_MDFE = :I", {{"I", b}})
                .AsInteger(),
            1);

  // E-mail: one post per recipient, each with only its own address.
  Exec("INSERT INTO ZELTA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, TIPO_PESSOA)"
       " VALUES (990002, 990002, 'Cliente Destino', 'J')");
  for (const auto& [id, email] : std::vector<std::pair<int, const char*>>{
           {990101, "fiscal@destino.com.br"}, {990102, "compras@destino.com.br"}})
    Exec("INSERT INTO ZELTA_VEN.ENTIDADE_EMAIL (ID_ENTIDADE_EMAIL, ID_ENTIDADE, TIPO_MAIL, EMAIL)"
         " VALUES (:I, 990002, 'FA', :E)",
         {{"I", id}, {"E", email}});
  Exec("INSERT INTO ZELTA_FIS.MDFE_DOCUMENTO (ID_MDFE_DOCUMENTO, ID_MDFE, MODELO_TIPO,"
       " DESTINATARIO_ID_ENTIDADE) VALUES (990001, :M, 3, 990002)",
       {{"M", b}});
  manager.Responde("mdfe/email", "Email enviado");
  NaAbaMDFe({b}, [&](TF_eDoc& j) {
    UserClick(j.b_SelecionarTodos);
    dialogos.Expect(DialogKind::MessageDlg, mrYes, "Deseja reenviar o email da MDFe?");
    UserClick(j.btnReenvia);
  });
  const auto m = manager.Pedidos("mdfe/email");
  ASSERT_EQ(m.size(), 2u);
  EXPECT_EQ(m[0].Campo("EmailDestinatario"), "compras@destino.com.br");
  EXPECT_EQ(m[1].Campo("EmailDestinatario"), "fiscal@destino.com.br");
  for (const auto& pedido : m) {
    EXPECT_EQ(pedido.Campo("ChaveNota"), Chave(101));
    EXPECT_EQ(pedido.Corpo.find("fiscal@destino.com.br") != std::string::npos,
              pedido.Campo("EmailDestinatario") == "fiscal@destino.com.br");
  }
}

// ------------------------------------------------------------------ loads and trips

TEST_F(MDFeTest, ALoadShowsItsMastersManifestsAndADocumentOnALiveManifestIsHeld) {
  const std::vector<std::int64_t> cargas = RomaneiosComNotas();
  const std::int64_t mestre = cargas[0], filha = cargas[1];
  Exec("UPDATE ZELTA_VEN.ROMANEIO SET SEQUENCIAL_ROMANEIO_MESTRE = :M, TRANSBORDO_CARGA = 1"
       " WHERE SEQUENCIAL_ROMANEIO = :F",
       {{"M", mestre}, {"F", filha}});
  const std::int64_t m = Manifesto(110, "A");
  Exec("UPDATE ZELTA_FIS.MDFE SET SEQUENCIAL_ROMANEIO = :R WHERE ID_MDFE = :I",
       {{"R", mestre}, {"I", m}});
  auto* j = Janela();
  j->TabSheetMDFe->SetTabVisible(false);
  j->verificaViagemRomaneio(static_cast<double>(filha), 0);
  EXPECT_TRUE(j->TabSheetMDFe->TabVisible());
  ASSERT_TRUE(j->Q_MDFe->Locate("ID_MDFE", rtl::Variant(static_cast<long long>(m))));
  EXPECT_EQ(j->Q_MDFe->FieldByName("SEL")->AsInteger(), 0);

  // The load tab brings the manifests of its load beside its invoices.
  Exec("UPDATE ZELTA_FIS.MDFE SET SEQUENCIAL_ROMANEIO = NULL WHERE SEQUENCIAL_ROMANEIO = :R"
       " AND ID_MDFE <> :I",
       {{"R", mestre}, {"I", m}});
  PoeNaChave(14, {mestre});
  auto* r = Janela();
  dialogos.Modal("F_eDoc", [&](TForm& f) {
    EXPECT_TRUE(r->TabSheetRomaneio->TabVisible());
    EXPECT_TRUE(r->TabSheetMDFe->TabVisible());
    EXPECT_EQ(r->Q_MDFe->FieldByName("ID_MDFE")->AsInteger(), m);
    Fecha(f);
  });
  r->gerenciarRomaneio();

  // A trip's scroll looks its manifests up once per change of trip.
  auto* k = Janela();
  k->TabSheetRomaneio->SetTabVisible(false);
  Exec("UPDATE ZELTA_FIS.MDFE SET ID_CTE_VIAGEM = 4242 WHERE ID_MDFE = :I", {{"I", m}});
  data::TQuery viagens(&db());
  viagens.SetSQLText("SELECT 4242 ID_CTE_VIAGEM FROM DUAL UNION ALL SELECT 4243 FROM DUAL");
  viagens.Open();
  int consultas = 0;
  k->Q_MDFe->AfterOpen = [&](data::TDataSet&) { ++consultas; };
  k->Q_ViagemAfterScroll(viagens);
  k->Q_ViagemAfterScroll(viagens);
  EXPECT_EQ(consultas, 1);
  EXPECT_TRUE(k->TabSheetMDFe->TabVisible());

  // A document on a manifest in typing or cancelled may be cancelled; otherwise not.
  const std::int64_t nota = PrimeiraNota();
  Exec("INSERT INTO ZELTA_FIS.MDFE_DOCUMENTO (ID_MDFE_DOCUMENTO, ID_MDFE, MODELO_TIPO,"
       " ID_NOTA_FISCAL) VALUES (990010, :M, 3, :N)",
       {{"M", m}, {"N", nota}});
  for (const auto& [situacao, preso] : std::vector<std::pair<const char*, bool>>{
           {"D", false}, {"C", false}, {"P", true}, {"A", true}, {"G", true}, {"E", true}}) {
    SCOPED_TRACE(situacao);
    Exec("UPDATE ZELTA_FIS.MDFE SET SITUACAO = :S WHERE ID_MDFE = :I", {{"S", situacao}, {"I", m}});
    EXPECT_EQ(j->verificaVinculoMDFe(0, static_cast<double>(nota)), preso);
  }
}

TEST_F(MDFeTest, OnlyALoadWithEveryInvoiceSettledGoesToTripMonitoring) {
  const std::vector<std::int64_t> cargas = RomaneiosComNotas();
  const std::int64_t pronta = cargas[0], pendente = cargas[1];
  Exec("UPDATE ZELTA_VEN.PARAMETROS SET UTILIZA_MONITORAMENTO_VIAGEM = 1, LAYOUT_INTEGRACAO = 'T'"
       " WHERE CODIGO_EMPRESA = 1");
  Exec("UPDATE ZELTA_MAT.NOTA_SAIDA SET SITUACAO = 'I' WHERE SEQUENCIAL_ROMANEIO IN (:A, :B)",
       {{"A", pronta}, {"B", pendente}});
  Exec("UPDATE ZELTA_MAT.NOTA_SAIDA SET SITUACAO = 'G' WHERE SEQUENCIAL_NOTA_SAIDA ="
       " (SELECT MIN(SEQUENCIAL_NOTA_SAIDA) FROM ZELTA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_ROMANEIO = :B)",
       {{"B", pendente}});
  Exec("UPDATE ZELTA_VEN.ROMANEIO SET STATUS_MONITORAMENTO = NULL WHERE SEQUENCIAL_ROMANEIO IN (:A, :B)",
       {{"A", pronta}, {"B", pendente}});
  std::vector<double> enviadas;
  DefineMonitoramentoViagemEdoc([&](TF_eDoc&, int, double romaneio) {
    enviadas.push_back(romaneio);
    return TResultadoMonitoramentoEdoc{true, "Viagem registrada"};
  });
  struct Restaura {
    ~Restaura() { DefineMonitoramentoViagemEdoc(nullptr); }
  } restaura;
  auto* j = JanelaConfigurada();
  PoeNaChave(14, {pronta, pendente});
  j->enviarMonitoramentoViagem();
  EXPECT_EQ(enviadas, std::vector<double>{static_cast<double>(pronta)});
  const std::string log = Log(*j);
  EXPECT_NE(log.find("Iniciando Integração"), std::string::npos);
  EXPECT_NE(log.find("Envio da Integração Concluída!"), std::string::npos);
  EXPECT_EQ(Scalar("SELECT NVL(STATUS_MONITORAMENTO, 'P') FROM ZELTA_VEN.ROMANEIO"
                   " WHERE SEQUENCIAL_ROMANEIO = :B",
                   {{"B", pendente}})
                .AsString(),
            "P");
  // A failing load is logged and the next one follows.
  enviadas.clear();
  DefineMonitoramentoViagemEdoc([&](TF_eDoc&, int, double romaneio) -> TResultadoMonitoramentoEdoc {
    enviadas.push_back(romaneio);
    throw rtl::Exception("plataforma fora do ar");
  });
  Exec("UPDATE ZELTA_MAT.NOTA_SAIDA SET SITUACAO = 'I' WHERE SEQUENCIAL_ROMANEIO = :B",
       {{"B", pendente}});
  j->RichProgresso->Clear();
  j->enviarMonitoramentoViagem();
  EXPECT_EQ(enviadas.size(), 2u);
  EXPECT_NE(Log(*j).find("Falha ao enviar o integração da Viagem Monitoramento do Romaneio: " +
                         std::to_string(pronta) + ". Erro: plataforma fora do ar"),
            std::string::npos);
}

TEST_F(MDFeTest, ASendBesideACallersPendingWorkIsRefusedAndLeavesThatWorkAlone) {
  const std::int64_t a = Manifesto(120);
  NaAbaMDFe({a}, [&](TF_eDoc& j) {
    UserClick(j.b_SelecionarTodos);
    db().StartTransaction();
    Exec("UPDATE ZELTA_FIS.MDFE SET INFORMACAO_FISCO = 'do chamador' WHERE ID_MDFE = :I",
         {{"I", a}});
    UserClick(j.btnEnvia);
    EXPECT_NE(Log(j).find("Existem alterações ainda não gravadas"), std::string::npos);
    // The caller's transaction is still its own to finish.
    ASSERT_TRUE(db().InTransaction());
    EXPECT_EQ(Scalar("SELECT INFORMACAO_FISCO FROM ZELTA_FIS.MDFE WHERE ID_MDFE = :I", {{"I", a}})
                  .AsString(),
              "do chamador");
    db().Rollback();
  });
  EXPECT_EQ(Situacao(a), "D");
  EXPECT_TRUE(manager.Pedidos("mdfe/envia").empty());

  // A manifest another clerk sent after it was ticked is left out of the lot.
  const std::int64_t b = Manifesto(121);
  NaAbaMDFe({a, b}, [&](TF_eDoc& j) {
    UserClick(j.b_SelecionarTodos);
    j.selecionarMDFe();
    auto outro = db().OpenSecondConnection();
    hostdb::Exec(*outro, "UPDATE ZELTA_FIS.MDFE SET SITUACAO = 'A' WHERE ID_MDFE = :I", {{"I", b}});
    j.enviarMDFe(j.Q_MDFeSelecionado);
    EXPECT_NE(Log(j).find("MDFe 121 não enviado: outro usuário o alterou enquanto isso."),
              std::string::npos);
  });
  ASSERT_EQ(manager.LotesMDFe().size(), 1u);
  EXPECT_EQ(manager.LotesMDFe()[0].Chaves, std::vector<std::string>{Chave(120)});
  EXPECT_EQ(Situacao(b), "A");
}

}  // namespace
