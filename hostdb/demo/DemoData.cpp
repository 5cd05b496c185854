#include "hostdb/demo/DemoData.h"

#include "hostdb/demo/finance/DemoBancos.h"
#include "hostdb/demo/finance/DemoBoletos.h"
#include "hostdb/demo/edoc/DemoCancelamento.h"
#include "hostdb/demo/billing/DemoDistribuicao.h"
#include "hostdb/demo/billing/DemoFaturamento.h"
#include "hostdb/demo/billing/DemoFaturamentoPapel.h"
#include "hostdb/demo/billing/DemoFretes.h"
#include "hostdb/demo/finance/DemoHistoricoReceber.h"
#include "hostdb/demo/edoc/DemoNFe.h"
#include "hostdb/demo/billing/DemoDocumentosFaturamento.h"
#include "hostdb/demo/billing/DemoNotaFaturada.h"
#include "hostdb/demo/edoc/DemoNotaImpressa.h"
#include "hostdb/demo/billing/DemoNotas.h"
#include "hostdb/demo/finance/DemoAprovacaoDevolucao.h"
#include "hostdb/demo/finance/DemoPagar.h"
#include "hostdb/demo/finance/DemoPagarDetalhe.h"
#include "hostdb/demo/inbound/DemoTitulosNotaEntrada.h"
#include "hostdb/demo/finance/DemoInstrucoes.h"
#include "hostdb/demo/finance/DemoReceber.h"
#include "hostdb/demo/billing/DemoReceituario.h"
#include "hostdb/demo/billing/DemoDetalheRomaneio.h"
#include "hostdb/demo/billing/DemoFreteRomaneio.h"
#include "hostdb/demo/billing/DemoRomaneios.h"
#include "hostdb/standins/NumeracaoNotaSaida.h"
#include "hostdb/standins/Passwords.h"
#include "hostdb/standins/Sql.h"
#include "hostdb/standins/StandInsNFe.h"
#include "hostdb/standins/Users.h"
#include "hostdb/demo/printouts/DemoBrendilQuistal.h"
#include "hostdb/demo/orders/DemoMontagemRomaneio.h"
#include "hostdb/demo/orders/DemoItemPreco.h"
#include "hostdb/demo/orders/DemoPedidos.h"
#include "hostdb/demo/printouts/DemoNotasAvulsas.h"
#include "hostdb/demo/billing/DemoMonitoramento.h"
#include "hostdb/demo/billing/DemoPlataformaFrete.h"
#include "hostdb/demo/returns/DemoModelosDocumento.h"
#include "hostdb/demo/edoc/DemoNFeTexto.h"
#include "hostdb/demo/finance/DemoModalidadesPagar.h"
#include "hostdb/demo/edoc/DemoCTe.h"
#include "hostdb/demo/edoc/DemoCondutores.h"
#include "hostdb/demo/edoc/DemoFaturamentoCTe.h"
#include "hostdb/demo/edoc/DemoConsultaCep.h"
#include "hostdb/demo/edoc/DemoNFSe.h"
#include "hostdb/demo/edoc/DemoPDV.h"
#include "hostdb/demo/finance/DemoLeitorCodBar.h"
#include "hostdb/demo/finance/DemoConsultasModalidade.h"
#include "hostdb/demo/finance/DemoRecebimentos.h"
#include "hostdb/demo/orders/DemoItemEstoque.h"
#include "hostdb/demo/orders/DemoItemReserva.h"
#include "hostdb/demo/orders/DemoCorteItem.h"
#include "hostdb/demo/orders/DemoLiberacaoPreco.h"
#include "hostdb/demo/orders/DemoDistribuicaoRede.h"
#include "hostdb/demo/orders/DemoPrecoMinimo.h"
#include "hostdb/demo/orders/DemoCartaoCheckout.h"
#include "hostdb/demo/orders/DemoCancelamentoPedido.h"
#include "hostdb/demo/orders/DemoFechamentoPedido.h"
#include "hostdb/demo/inbound/DemoCompensacaoEntrada.h"
#include "hostdb/demo/inbound/DemoOrdensCompraEntrada.h"
#include "hostdb/demo/inbound/DemoDocumentosRelacionadosEntrada.h"
#include "hostdb/demo/inbound/DemoHistoricoBem.h"
#include "hostdb/demo/inbound/DemoFechamentoNotaEntrada.h"
#include "hostdb/demo/inbound/DemoNotasEntrada.h"
#include "hostdb/demo/inbound/DemoImpostosEntrada.h"
#include "hostdb/demo/inbound/DemoItensEntrada.h"
#include "hostdb/demo/inbound/DemoMaterialItemEntrada.h"
#include "hostdb/demo/inbound/DemoRegrasImpostoEntrada.h"
#include "hostdb/demo/inbound/DemoImpostosItemEntrada.h"
#include "hostdb/demo/printouts/DemoDevolucoes.h"
#include "hostdb/demo/printouts/DemoDevolucoesMarvex.h"
#include "hostdb/demo/printouts/DemoDevolucoesRunegat.h"
#include "hostdb/demo/returns/DemoDevolucaoPedido.h"
// The inbound note's accounting.
#include "hostdb/demo/inbound/DemoContabilEntrada.h"
#include "hostdb/demo/inbound/DemoDespesaViagem.h"
#include "hostdb/demo/inbound/DemoPrevidenciaItem.h"
#include "hostdb/demo/inbound/DemoBemItemEntrada.h"
#include "hostdb/demo/inbound/DemoDivergenciaXml.h"
#include "hostdb/demo/inbound/DemoGravacaoImportacaoXml.h"
#include "hostdb/demo/inbound/DemoDestinados.h"
#include "platform/data/DBTables.h"
#include "platform/rtl/Scrambler.h"

namespace hostdb {

namespace {

constexpr int kEmpresa = 1;

struct Pessoa {
  const char* username;
  const char* nome;
  const char* cpf;
  int libera;  // may release loads and weight differences
};

constexpr Pessoa kFuncionarios[] = {
    {"ZELTA", "Administrador do Sistema", nullptr, 1},
    {"MSILVA", "Mariana Silva Rocha", "38194527023", 1},
    {"RSOUZA", "Rodrigo Souza Lima", "52998224725", 0},
};

struct Cliente {
  const char* razao;
  const char* fantasia;
  const char* tipo;
  const char* documento;
  const char* ie;
  const char* endereco;
  const char* bairro;
  const char* cidade;
  const char* uf;
  const char* cep;
  double limite;
};

constexpr Cliente kClientes[] = {
    {"Supermercado Bom Preço Ltda", "Bom Preço", "J", "41320789000145", "0961234563",
     "Av. Presidente Vargas, 1520", "Centro", "Lajeado", "RS", "95900000", 150000.0},
    {"Distribuidora de Carnes Serra Gaúcha Ltda", "Serra Carnes", "J", "55298731000157",
     "0297654322", "Rua Os Dezoito do Forte, 880", "São Pelegrino", "Caxias do Sul", "RS",
     "95020472", 300000.0},
    {"Casa de Carnes Estrela Ltda", "Açougue Estrela", "J", "60931487000158", "0481122338",
     "Rua Júlio de Castilhos, 45", "Centro", "Estrela", "RS", "95880000", 40000.0},
    {"Restaurante Tchê Costela Ltda", "Tchê Costela", "J", "73825014000118", "0965566773",
     "Av. Ipiranga, 6681", "Partenon", "Porto Alegre", "RS", "90619900", 60000.0},
};

struct Produto {
  const char* codigo;
  const char* descricao;
  const char* unidade;
  const char* ncm;
  double pesoLiquido;
  double pesoBruto;
};

constexpr Produto kProdutos[] = {
    {"1001", "PICANHA BOVINA RESFRIADA", "KG", "02013000", 1.0, 1.02},
    {"1002", "CONTRAFILE BOVINO RESFRIADO", "KG", "02013000", 1.0, 1.02},
    {"1003", "COSTELA BOVINA CONGELADA", "KG", "02022090", 1.0, 1.03},
    {"1004", "ALCATRA BOVINA RESFRIADA", "KG", "02013000", 1.0, 1.02},
    {"2001", "CARNE MOIDA BOVINA CONGELADA 1KG", "CX", "02023000", 12.0, 12.6},
};

struct Item {
  int produto;  // index into kProdutos
  int quantidade;
  double peso;
  int precoCentavos;  // whole cents keep the totals exact
};

struct Pedido {
  int cliente;   // index into kClientes
  int romaneio;  // index into the loads below, -1 for none
  int diasAtras;
  Item itens[3];
  int nItens;
};

constexpr Pedido kPedidos[] = {
    {0, 0, 1, {{0, 120, 120, 6990}, {3, 80, 80, 4250}}, 2},
    {1, 0, 1, {{1, 300, 300, 5490}, {2, 450, 450, 2480}, {4, 40, 480, 17880}}, 3},
    {2, 1, 0, {{0, 40, 40, 7150}, {2, 60, 60, 2590}}, 2},
    {3, 1, 0, {{2, 150, 150, 2540}}, 1},
    {0, -1, 0, {{4, 25, 300, 17880}}, 1},
};

struct Romaneio {
  const char* placa;
  const char* uf;
  const char* lacre;
  int diasAtras;
  const char* observacoes;
};

// The first load is ready to bill (plate, state and seal filled); the second
// still waits for its truck.
constexpr Romaneio kRomaneios[] = {
    {"IXT4B21", "RS", "LC-0045871", 1, "Entregar pela manhã; doca 2."},
    {nullptr, nullptr, nullptr, 0, nullptr},
};

rtl::Variant Text(const char* s) {
  return s ? rtl::Variant(s) : rtl::Variant();
}

void LoadCompany(data::TDatabase& db) {
  Exec(db,
       "INSERT INTO ZELTA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, NOME_FANTASIA, CNPJ,"
       " INSCRICAO_ESTADUAL, ENDERECO, BAIRRO, CIDADE, UF, CEP, CODIGO_PAIS, RAMO_ATIVIDADE)"
       " VALUES (:CODIGO, :RAZAO, :FANTASIA, :CNPJ, :IE, :ENDERECO, :BAIRRO, :CIDADE, :UF,"
       " :CEP, 1058, 'FRIG')",
       {{"CODIGO", kEmpresa},
        {"RAZAO", "Frigorífico Vale do Taquari Ltda"},
        {"FANTASIA", "Frigorífico Vale do Taquari"},
        {"CNPJ", "87412356000110"},
        {"IE", "0960012346"},
        {"ENDERECO", "Rodovia RS-130, km 68"},
        {"BAIRRO", "Distrito Industrial"},
        {"CIDADE", "Lajeado"},
        {"UF", "RS"},
        {"CEP", "95900000"}});
  Exec(db,
       "INSERT INTO ZELTA_VEN.PARAMETROS (CODIGO_EMPRESA, TIPO_NOME_CLIENTE, VERSAO_XML_NFE)"
       " VALUES (:CODIGO, 'R', '4.00')",
       {{"CODIGO", kEmpresa}});
  Exec(db,
       "INSERT INTO ZELTA.CONFIG_ZELTA (IMPRIME_NOTA_SAIDA, IMPRIME_DUPLICATA,"
       " IMPRIME_GUIA_TRANSITO, IMPRIME_CERTIFICADO_INSPECAO, IMPRIME_CTRC,"
       " IMPRIME_NOTA_ENTRADA, FORMA_FATURAMENTO, CALCULO_FATURAMENTO, CALCULO_MORA,"
       " CALCULO_MULTA, FATURAMENTO_MANUAL, CONTROLA_FORMULARIO, EXPORTACAO_FRETE, TABELA_PAUTA,"
       " UTILIZA_LIBERACAO_ROMANEIO, UTILIZA_PEDIDO_BALCAO, ATIVA_LOG_AUDITORIA,"
       " CODIGO_PAIS_EMPRESA, MOEDA_NACIONAL, VALIDAR_CNPJ_CPF)"
       " VALUES (NULL, NULL, NULL, NULL, NULL, NULL, 'N', NULL, NULL, NULL, 0, 0, 0, 0,"
       " 1, 0, 0, 1058, 1, 1)");
  Exec(db, "INSERT INTO ZELTA.PARAMETERS (NAME) VALUES ('vale_taquari')");
}

// The company sends its e-documents through a document-manager server on this workstation
// (the test program fake_manager_edoc plays it), with a password of its own, kept scrambled;
// the same server synchronises the documents addressed to it.
void LoadEdocParameters(data::TDatabase& db, const std::string& password) {
  Exec(db,
       "INSERT INTO ZELTA_NFE.PARAMETROS (CODIGO_EMPRESA, MENSAGEIRO, EDOC_HOST, EDOC_PORTA,"
       " EDOC_HTTPS, EDOC_GRUPO, EDOC_USUARIO, EDOC_SENHA, EDOC_DELIMITADOR,"
       " EDOC_MOTIVOS_CONTINGENCIA, IMPRESSORAS_EDOC, ATIVA_CONTROLE_EPEC,"
       " CONTROLE_EPEC_INTERVALO)"
       " VALUES (:CODIGO, 'M', '127.0.0.1', :PORTA, 0, 'VALETAQUARI', 'faturamento', :SENHA, '|',"
       " :MOTIVOS, :IMPRESSORAS, 1, 5)",
       {{"CODIGO", kEmpresa},
        {"PORTA", std::to_string(kPortaManagerDemo)},
        {"SENHA", rtl::StoredSecret(password)},
        {"MOTIVOS",
         "Falha de comunicação com a SEFAZ; Serviço da SEFAZ paralisado;;"
         " Problemas técnicos no emissor"},
        {"IMPRESSORAS", "Expedição; Faturamento"}});
  Exec(db,
       "UPDATE ZELTA_NFE.PARAMETROS SET XML_HOST = EDOC_HOST, XML_PORTA = EDOC_PORTA, XML_HTTPS = 0,"
       " XML_GRUPO = EDOC_GRUPO, XML_USUARIO = EDOC_USUARIO, XML_SENHA = EDOC_SENHA"
       " WHERE CODIGO_EMPRESA = :CODIGO",
       {{"CODIGO", kEmpresa}});
}

void LoadUsers(data::TDatabase& db, const std::string& password) {
  int codigo = 0;
  for (const auto& f : kFuncionarios) {
    CreateUser(db, f.username, password);
    std::int64_t entidade = NextVal(db, "ZELTA_VEN.SQ_ENTIDADE");
    Exec(db,
         "INSERT INTO ZELTA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, TIPO_PESSOA,"
         " CPF_CNPJ, ATIVA) VALUES (:ID, :ID, :NOME, 'F', :CPF, 1)",
         {{"ID", static_cast<long long>(entidade)}, {"NOME", f.nome}, {"CPF", Text(f.cpf)}});
    Exec(db,
         "INSERT INTO ZELTA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, ID_ENTIDADE, NOME, USERNAME,"
         " CODIGO_EMPRESA, LIBERA_CARREGAMENTO_DIVERGENTE, LIBERA_PEDIDO_SEM_SINTEGRA,"
         " ALTERAR_NOTA_SAIDA, VISUALIZAR_PEDIDOS, ALTERAR_PEDIDOS, CANCELAR_PEDIDO)"
         " VALUES (:CODIGO, :ENTIDADE, :NOME, :USUARIO, :EMPRESA, :LIBERA, :LIBERA, :LIBERA,"
         " 1, 1, :LIBERA)",
         {{"CODIGO", ++codigo},
          {"ENTIDADE", static_cast<long long>(entidade)},
          {"NOME", f.nome},
          {"USUARIO", f.username},
          {"EMPRESA", kEmpresa},
          {"LIBERA", f.libera}});
    Exec(db,
         "INSERT INTO ZELTA_VEN.ENTIDADE_EMAIL (ID_ENTIDADE_EMAIL, ID_ENTIDADE, TIPO_MAIL, EMAIL)"
         " VALUES (ZELTA_VEN.SQ_ENTIDADE_EMAIL.NEXTVAL, :ENTIDADE, 'FA', :EMAIL)",
         {{"ENTIDADE", static_cast<long long>(entidade)},
          {"EMAIL", std::string(f.username) + "@valetaquari.com.br"}});
  }
  Exec(db,
       "INSERT INTO ZELTA.PERMISSAO_PROGRAMA (USERNAME, PROGRAMA, NO_INSERT, NO_UPDATE, NO_DELETE)"
       " VALUES ('RSOUZA', '*', 0, 0, 1)");
  Exec(db,
       "INSERT INTO ZELTA.PROCESSO_NOTIFICACAO (ID_PROCESSO_NOTIFICACAO, DESCRICAO,"
       " REMETENTE_DEFAULT) VALUES (1, 'Cobrança', 'financeiro@valetaquari.com.br')");
}

std::vector<std::int64_t> LoadClients(data::TDatabase& db) {
  std::vector<std::int64_t> codes;
  for (const auto& c : kClientes) {
    std::int64_t entidade = NextVal(db, "ZELTA_VEN.SQ_ENTIDADE");
    Exec(db,
         "INSERT INTO ZELTA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, TIPO_PESSOA,"
         " CPF_CNPJ, ATIVA) VALUES (:ID, :ID, :NOME, :TIPO, :DOC, 1)",
         {{"ID", static_cast<long long>(entidade)},
          {"NOME", c.razao},
          {"TIPO", c.tipo},
          {"DOC", c.documento}});
    Exec(db,
         "INSERT INTO ZELTA_FIN.CLIENTE (CODIGO_CLIENTE, ID_ENTIDADE, RAZAO_SOCIAL, NOME_FANTAZIA,"
         " CGC, INSCRICAO_ESTADUAL, ENDERECO, BAIRRO, CIDADE, UF, CEP, LIMITE_CREDITO, ATIVO)"
         " VALUES (:ID, :ID, :RAZAO, :FANTASIA, :DOC, :IE, :ENDERECO, :BAIRRO, :CIDADE, :UF,"
         " :CEP, :LIMITE, 1)",
         {{"ID", static_cast<long long>(entidade)},
          {"RAZAO", c.razao},
          {"FANTASIA", c.fantasia},
          {"DOC", c.documento},
          {"IE", c.ie},
          {"ENDERECO", c.endereco},
          {"BAIRRO", c.bairro},
          {"CIDADE", c.cidade},
          {"UF", c.uf},
          {"CEP", c.cep},
          {"LIMITE", c.limite}});
    codes.push_back(entidade);
  }
  return codes;
}

std::vector<std::int64_t> LoadProducts(data::TDatabase& db) {
  std::vector<std::int64_t> keys;
  for (const auto& p : kProdutos) {
    std::int64_t key = NextVal(db, "ZELTA_VEN.SQ_PRODUTO");
    Exec(db,
         "INSERT INTO ZELTA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, UNIDADE,"
         " CODIGO_MATERIAL, NCM, PESO_LIQUIDO, PESO_BRUTO, ATIVO, DESCRICAO_FATURAMENTO,"
         " CODIGO_UNIDADE_MEDIDA)"
         " VALUES (:ID, :CODIGO, :DESCRICAO, :UNIDADE, :ID, :NCM, :LIQUIDO, :BRUTO, 1, :DESCRICAO,"
         " :UNIDADE)",
         {{"ID", static_cast<long long>(key)},
          {"CODIGO", p.codigo},
          {"DESCRICAO", p.descricao},
          {"UNIDADE", p.unidade},
          {"NCM", p.ncm},
          {"LIQUIDO", p.pesoLiquido},
          {"BRUTO", p.pesoBruto}});
    keys.push_back(key);
  }
  return keys;
}

void LoadOrdersAndLoads(data::TDatabase& db, const std::vector<std::int64_t>& clientes,
                        const std::vector<std::int64_t>& produtos) {
  rtl::TDateTime hoje = rtl::DateOf(db.Now());
  std::vector<std::int64_t> romaneios;
  for (const auto& r : kRomaneios) {
    std::int64_t key = NextVal(db, "ZELTA_VEN.SQ_ROMANEIO");
    Exec(db,
         "INSERT INTO ZELTA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA, DATA, SITUACAO,"
         " TRANSBORDO_CARGA, PLACA_VEICULO, UF_PLACA, NUMERO_LACRE, CODIGO_MODALIDADE_FRETE,"
         " VALOR_FRETE, LOCAL_EXPEDICAO, LIBERADO, EXPEDIDO, OBSERVACOES, USUARIO_INCLUSAO,"
         " DATA_INCLUSAO)"
         " VALUES (:ID, :EMPRESA, :DATA, 'A', 0, :PLACA, :UF, :LACRE, 0, 0.35, 'L', 0, 0,"
         " :OBS, 'RSOUZA', :DATA)",
         {{"ID", static_cast<long long>(key)},
          {"EMPRESA", kEmpresa},
          {"DATA", hoje - r.diasAtras},
          {"PLACA", Text(r.placa)},
          {"UF", Text(r.uf)},
          {"LACRE", Text(r.lacre)},
          {"OBS", Text(r.observacoes)}});
    romaneios.push_back(key);
  }
  int numero = 5000;
  for (const auto& p : kPedidos) {
    std::int64_t key = NextVal(db, "ZELTA_VEN.SQ_PEDIDO");
    long long totalCentavos = 0;
    for (int i = 0; i < p.nItens; ++i)
      totalCentavos += static_cast<long long>(p.itens[i].quantidade) * p.itens[i].precoCentavos;
    rtl::Variant romaneio = p.romaneio < 0
                                ? rtl::Variant()
                                : rtl::Variant(static_cast<long long>(romaneios[p.romaneio]));
    Exec(db,
         "INSERT INTO ZELTA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, NUMERO_PEDIDO,"
         " DATA_EMISSAO, CODIGO_CLIENTE, SITUACAO, SEQUENCIAL_ROMANEIO, ORDEM_CARREGAMENTO,"
         " USUARIO_INCLUSAO_ROMANEIO, DATA_INCLUSAO_ROMANEIO, LOCAL_EXPEDICAO, DATA_ENTREGA,"
         " VALOR_TOTAL, USUARIO_INCLUSAO)"
         " VALUES (:ID, :EMPRESA, :NUMERO, :EMISSAO, :CLIENTE, 'A', :ROMANEIO, :ORDEM,"
         " :USUARIO_ROM, :DATA_ROM, 'L', :ENTREGA, :TOTAL, 'MSILVA')",
         {{"ID", static_cast<long long>(key)},
          {"EMPRESA", kEmpresa},
          {"NUMERO", ++numero},
          {"EMISSAO", hoje - (p.diasAtras + 2)},
          {"CLIENTE", static_cast<long long>(clientes[p.cliente])},
          {"ROMANEIO", romaneio},
          {"ORDEM", p.romaneio < 0 ? 0 : numero - 5000},
          {"USUARIO_ROM", p.romaneio < 0 ? rtl::Variant() : rtl::Variant("RSOUZA")},
          {"DATA_ROM", p.romaneio < 0 ? rtl::Variant() : rtl::Variant(hoje - p.diasAtras)},
          {"ENTREGA", hoje + 2},
          {"TOTAL", totalCentavos / 100.0}});
    for (int i = 0; i < p.nItens; ++i) {
      const Item& it = p.itens[i];
      Exec(
          db,
          "INSERT INTO ZELTA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO,"
          " SEQUENCIAL_PRODUTO, QUANTIDADE, QUANTIDADE_FATURAR, QUANTIDADE_PESO,"
          " QUANTIDADE_PESO_BRUTO, QUANTIDADE_EXPEDIDO, VALOR_UNITARIO, VALOR_TOTAL, EXPEDIDO,"
          " TIPO_UNIDADE_MEDIDA)"
          " VALUES (ZELTA_VEN.SQ_ITEM_PEDIDO.NEXTVAL, :PEDIDO, :PRODUTO, :QTD, :QTD, :PESO,"
          " :BRUTO, 0, :PRECO, :TOTAL, 0, :TIPO)",
          {{"PEDIDO", static_cast<long long>(key)},
           {"PRODUTO", static_cast<long long>(produtos[it.produto])},
           {"QTD", it.quantidade},
           {"PESO", it.peso},
           {"BRUTO", it.peso * kProdutos[it.produto].pesoBruto / kProdutos[it.produto].pesoLiquido},
           {"PRECO", it.precoCentavos / 100.0},
           {"TOTAL", static_cast<long long>(it.quantidade) * it.precoCentavos / 100.0},
           // Sold by the kilo, or by the box at the box's price.
           {"TIPO", std::string(kProdutos[it.produto].unidade) == "KG" ? "P" : "U"}});
    }
  }
}

}  // namespace

void LoadDemoData(data::TDatabase& db, const std::string& password, const std::string& edocPassword,
                  const std::string& monitoringPassword) {
  bool own = !db.InTransaction();
  if (own) db.StartTransaction();
  try {
    LoadCompany(db);
    LoadUsers(db, password);
    LoadEdocParameters(db, edocPassword.empty() ? RandomPassword(24) : edocPassword);
    auto clientes = LoadClients(db);
    auto produtos = LoadProducts(db);
    LoadOrdersAndLoads(db, clientes, produtos);
    CriaNotasDemo(db);
    CriaFaturamentoDemo(db);
    CriaRomaneiosDemo(db, monitoringPassword.empty() ? RandomPassword(24) : monitoringPassword);
    CriaDetalheRomaneioDemo(db);
    CriaFreteRomaneioDemo(db);
    CriaBoletosDemo(db);
    CriaRegistrosNFeDemo(db);
    CriaNFeDemo(db);
    CriaFretesDemo(db);
    CriaNotasFaturadasDemo(db);
    CriaReceituariosDemo(db);
    CriaDocumentosFaturamentoDemo(db);
    CriaDistribuicaoDemo(db);
    CriaCargaContainerDemo(db);
    CriaNotasMarvexDemo(db);
    CriaIndicesDemo(db);
    CriaNotasMarvexCPDemo(db);
    CriaCancelamentoDemo(db);
    CriaNotaImpressaDemo(db);
    // The receivables take the title species from the sequence; the payables reuse them by code.
    CriaTitulosReceberDemo(db);
    CriaInstrucoesDemo(db);
    CriaHistoricoReceberDemo(db);
    CriaTitulosPagarDemo(db);
    CriaTitulosPagarDetalheDemo(db);
    CriaPedidosDemo(db);
    CriaNotasAvulsasDemo(db);
    CriaCargaFaturadaNativaDemo(db);
    CriaMonitoramentoDemo(db);
    CriaFretesTitulosDemo(db);
    CriaBancosDemo(db);
    CriaRavexDemo(db);
    CriaMontagemRomaneioDemo(db);
    CriaModelosDocumentoDemo(db);
    CriaNFeTextoDemo(db);
    CriaModalidadesPagarDemo(db);
    CriaLeitorCodBarDemo(db);
    CriaConsultasModalidadeDemo(db);
    CriaPDVDemo(db);
    CriaRecebimentosDemo(db);
    CriaTabelasPrecoItemDemo(db);
    CriaItemEstoqueDemo(db);
    CriaReservasItemDemo(db);
    CriaCortesItemDemo(db);
    CriaLiberacoesPrecoDemo(db);
    CriaDistribuicaoRedeDemo(db);
    CriaPrecoMinimoDemo(db);
    CriaCartaoCheckoutDemo(db);
    CriaCancelamentoPedidoDemo(db);
    CriaFechamentoPedidoDemo(db);
    // The standalone invoices of companies 2 and 3, the customer returns of the return-invoice
    // printouts and the returned order to re-bill.
    CriaNotasAvulsasEmpresa2Demo(db);
    CriaDevolucoesDemo(db);
    CriaDevolucaoPedidoDemo(db);
    // A return of company 65 whose payable waits for the financial approval.
    CriaAprovacaoDevolucaoDemo(db);
    CriaDevolucoesRunegatTormaxDemo(db);
    CriaDevolucoesMarvexDemo(db);
    CriaPlataformaFreteDemo(db);
    CriaNotasEntradaDemo(db);
    CriaRegrasImpostoEntradaDemo(db);
    CriaTitulosNotaEntradaDemo(db);
    // The CT-e and NFS-e roads: documents of the day in typing for the manager window (last,
    // so the rows before them keep their keys).
    CriaCTesDemo(db);
    CriaNFSeDemo(db);
    CriaConsultaCepDemo(db);
    CriaCondutoresDemo(db);
    CriaFaturamentoCTeDemo(db);
    // The inbound tax types and a note with income tax withheld.
    CriaImpostosEntradaDemo(db);
    // Every item of a product sold by the kilo is weighed, as the orders of the day's loads
    // are: the load's weight then reads the same in the assembly and in the loading order.
    Exec(db,
         "UPDATE ZELTA_VEN.ITEM_PEDIDO SET TIPO_UNIDADE_MEDIDA = 'P'"
         " WHERE TIPO_UNIDADE_MEDIDA IS NULL AND SEQUENCIAL_PRODUTO IN"
         " (SELECT SEQUENCIAL_PRODUTO FROM ZELTA_VEN.PRODUTO WHERE UNIDADE = 'KG')");
    // Company 1's slips, once every title of the demo is written.
    CriaCobrancaEmpresa1Demo(db);
    CriaCobrancaEmpresa4Demo(db);
    // The titles written after the receivables' set-up take their charge kind's species and
    // commitment as those before them did, so the receivables windows find every one.
    Exec(db,
         "UPDATE ZELTA_FIN.ESPECIE_COBRANCA SET SEQUENCIAL_ESPECIE_TITULO = (SELECT"
         " MIN(SEQUENCIAL_ESPECIE_TITULO) FROM ZELTA_FIN.ESPECIE_TITULO WHERE CODIGO_ESPECIE ="
         " 'DUP'), CODIGO_EMPENHO = (SELECT MIN(CODIGO_EMPENHO) FROM ZELTA_GER.EMPENHO"
         " WHERE CODIGO_GRUPO_EMPENHO = 1) WHERE SEQUENCIAL_ESPECIE_TITULO IS NULL");
    Exec(db,
         "UPDATE ZELTA_FIN.TITULO_RECEBER T SET SEQUENCIAL_ESPECIE_TITULO ="
         " NVL(T.SEQUENCIAL_ESPECIE_TITULO, NVL((SELECT E.SEQUENCIAL_ESPECIE_TITULO"
         " FROM ZELTA_FIN.ESPECIE_COBRANCA E WHERE E.ID_ESPECIE_COBRANCA = T.ID_ESPECIE_COBRANCA),"
         " (SELECT MIN(SEQUENCIAL_ESPECIE_TITULO) FROM ZELTA_FIN.ESPECIE_TITULO"
         " WHERE CODIGO_ESPECIE = 'DUP'))),"
         " CODIGO_EMPENHO = NVL(T.CODIGO_EMPENHO, NVL((SELECT E.CODIGO_EMPENHO FROM"
         " ZELTA_FIN.ESPECIE_COBRANCA E WHERE E.ID_ESPECIE_COBRANCA = T.ID_ESPECIE_COBRANCA),"
         " (SELECT MIN(CODIGO_EMPENHO) FROM ZELTA_GER.EMPENHO WHERE CODIGO_GRUPO_EMPENHO = 1))),"
         " CODIGO_EMPRESA_LOCAL = NVL(T.CODIGO_EMPRESA_LOCAL, T.CODIGO_EMPRESA),"
         " ORIGEM = NVL(T.ORIGEM, 'F'), MANUAL = NVL(T.MANUAL, 0),"
         " CODIGO_INDICE = NVL(T.CODIGO_INDICE, 1), USUARIO_CRIACAO = NVL(T.USUARIO_CRIACAO,"
         " 'MSILVA'), DATA_CRIACAO = NVL(T.DATA_CRIACAO, T.DATA_EMISSAO)"
         " WHERE T.SEQUENCIAL_ESPECIE_TITULO IS NULL OR T.USUARIO_CRIACAO IS NULL");
    // The inbound supplier's receivables and advances, written as the receivables windows
    // find them (after the titles' set-up, without slips of their own).
    CriaCompensacaoEntradaDemo(db);
    // Inbound notes whose items show the item window's cases.
    CriaItensEntradaDemo(db);
    // The inbound item's materials and the import with its additions (last, so the rows before
    // them keep their keys).
    CriaMaterialItemEntradaDemo(db);
    // Inbound items with a rate differential and with an ICMS relief.
    CriaImpostosItemEntradaDemo(db);
    // Open notes waiting to be closed: clean, with warnings and blocked.
    CriaFechamentoNotasEntradaDemo(db);
    // The billing clerk works for every company of the demo, each listed for her (the
    // re-billing company's set-up lists hers), so every road starts from her session.
    Exec(
        db,
        "INSERT INTO ZELTA.USUARIO_EMPRESA (USERNAME, CODIGO_EMPRESA)"
        " SELECT 'MSILVA', E.CODIGO_EMPRESA FROM ZELTA_FIS.EMPRESA E"
        " WHERE NOT EXISTS (SELECT 1 FROM ZELTA.USUARIO_EMPRESA U"
        "                    WHERE U.USERNAME = 'MSILVA' AND U.CODIGO_EMPRESA = E.CODIGO_EMPRESA)");
    // The companies' number rows follow the invoices the data set holds.
    AcertaNumeracaoEmpresas(db);
    // The purchase, fuelling and cattle orders an inbound note of the supplier may deliver.
    CriaOrdensCompraEntradaDemo(db);
    // What the inbound notes refer to: documents and loads.
    CriaDocumentosRelacionadosEntradaDemo(db);
    // Equipment the inbound items are charged to, with its service orders.
    CriaHistoricoBemDemo(db);
    // What the inbound notes are charged to: accounts, commitments, cost objects and a table.
    CriaContabilEntradaDemo(db);
    // A producer note typed by hand, CT-e references and a note spread over invoices.
    CriaReferenciasProdutorCTeInvoiceDemo(db);
    // A purchase distributed item by item.
    CriaRateioPorItemDemo(db);
    // Trip expenses the inbound supplier's items may take over.
    CriaDespesaViagemDemo(db);
    // A seed purchase whose item is kept by lot and expiry.
    CriaLoteValidadeDemo(db);
    // A service supplier under CPRB and its note, whose item withholds social security.
    CriaPrevidenciaItemDemo(db);
    // The asset categories, brand, model and place an inbound item's assets take.
    CriaBemItemEntradaDemo(db);
    // The tax authority's return codes of the day's imported keys, for the divergence report.
    CriaDivergenciaXmlDemo(db);
    // The unit the demo's materials are kept in, so the supplier documents can be booked.
    CriaGravacaoImportacaoXmlDemo(db);
    // The documents addressed to companies 1 and 96 in every state of the intake's tabs.
    CriaDestinadosDemo(db);
    // A branch that prints its invoices and slips on paper.
    CriaFaturamentoPapelDemo(db);
    // A second load to weigh and close, sold by the box (last, so the rows before it keep their
    // keys).
    CriaCargaPorCaixaDemo(db);
    // A ready load whose clients buy through Supplier Pay (last, for the same reason).
    CriaCargaSupplierPayDemo(db);
    // A branch that issues CT-e from its freight bills, with a ready load (last, for the same
    // reason).
    CriaFretesCTeDemo(db);
    // A purchase received at the dock, one of whose lines went into another warehouse (last,
    // so the rows before it keep their keys).
    CriaRecepcaoFisicaDemo(db);
    // The PIS/COFINS credit base and type of every inbound item, once they all exist.
    CriaCreditosItensEntradaDemo(db);
    // Every inbound category made after the titles' set-up takes its trade-bill species too, so
    // a payable can be typed on each of their notes.
    Exec(db,
         "UPDATE ZELTA_MAT.CATEGORIA_NOTA_ENTRADA SET SEQUENCIAL_ESPECIE_TITULO ="
         " (SELECT MIN(SEQUENCIAL_ESPECIE_TITULO) FROM ZELTA_FIN.ESPECIE_TITULO"
         "   WHERE CODIGO_ESPECIE = 'DUP') WHERE SEQUENCIAL_ESPECIE_TITULO IS NULL");
    if (own) db.Commit();
  } catch (...) {
    if (own) db.Rollback();
    throw;
  }
}

}  // namespace hostdb
