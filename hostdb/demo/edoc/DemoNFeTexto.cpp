// The Montenegro plant of the demo: it hands its NF-e to an outside emitter in the text layout.
// Its partners, town and rows are its own (keys from 570001), so no other demo list changes.
#include "hostdb/demo/edoc/DemoNFeTexto.h"

#include "hostdb/demo/billing/DemoNotas.h"
#include "hostdb/standins/Sql.h"
#include "platform/data/DBTables.h"

namespace hostdb {

namespace {

constexpr std::int64_t kCidade = 570001;
constexpr const char* kCep = "95780000";
constexpr std::int64_t kPais = 570001;

constexpr std::int64_t kCliente = 570001;
constexpr std::int64_t kFornecedor = 570001;   // packaging supplier
constexpr std::int64_t kPecuarista = 570002;   // cattle farmer and firewood seller
constexpr std::int64_t kCooperado = 570003;    // cooperative member delivering milk
constexpr std::int64_t kTransportadora = 570001;
constexpr std::int64_t kFazenda = 570001;      // the farmer's livestock property
constexpr std::int64_t kSitio = 570002;        // the member's dairy property
constexpr std::int64_t kCategoria = 570001;
constexpr std::int64_t kCategoriaEntrada = 570001;
constexpr std::int64_t kProduto = 570001;
constexpr std::int64_t kMaterial = 570001;
constexpr std::int64_t kLenha = 570002;
constexpr std::int64_t kOrdemCompra = 570001;
constexpr std::int64_t kAcerto = 570001;

void Base(data::TDatabase& db) {
  Exec(db,
       "INSERT INTO ZELTA_FIN.CIDADE (ID_CIDADE, CODIGO, DESCRICAO, UF, CODIGO_MUNICIPIO_IBGE)"
       " VALUES (:C, 4312401, 'Montenegro', 'RS', 4312401)",
       {{"C", kCidade}});
  Exec(db, "INSERT INTO ZELTA_FIN.CEP (CEP, LOGRADOURO, CODIGO_CIDADE) VALUES (:P, 'Centro', :C)",
       {{"P", kCep}, {"C", kCidade}});
  Exec(db,
       "INSERT INTO ZELTA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, NOME_FANTASIA, CNPJ,"
       " INSCRICAO_ESTADUAL, ENDERECO, NUMERO, BAIRRO, CIDADE, UF, CEP, FONE, CODIGO_PAIS,"
       " RAMO_ATIVIDADE, SIF) VALUES (:E, 'Frigorífico Coxilha Rica Ltda', 'Coxilha Rica',"
       " '29471635000159', '0570012341', 'Rua Ramiro Barcelos', '1450', 'Industrial',"
       " 'Montenegro', 'RS', :P, '(51) 3632-4100', 1058, 'FRIG', '3571')",
       {{"E", kEmpresaNFeTexto}, {"P", kCep}});
  // The outside emitter imports the file in homologation; each workstation names its folder.
  Exec(db,
       "INSERT INTO ZELTA_VEN.PARAMETROS (CODIGO_EMPRESA, TIPO_NOME_CLIENTE, UTILIZA_NFE,"
       " TIPO_EMISSOR, IDENTIFICACAO_AMBIENTE_NFE, IMPRIME_DANFE_CONFERENCIA, VERSAO_XML_NFE,"
       " VERSAO_PROCESSO_EMISSAO_NFE, IP_NFE, PORTA_NFE, EXIBE_PESO_NFE_SAIDA,"
       " EXIBE_PESO_NFE_ENTRADA, EXIBE_VALOR_FRETE_NFE, CASA_DECIMAL_PESO_NFE)"
       " VALUES (:E, 'R', 1, 2, 2, 0, '4.00', 'ZELTA 1.0', '10.0.5.7', '8080', 1, 1, 1, 3)",
       {{"E", kEmpresaNFeTexto}});
  Exec(db,
       "INSERT INTO ZELTA_VEN.PLANTA_PRODUTORA (CNPJ, NOME_PRODUTOR)"
       " VALUES ('29471635000159', 'Coxilha Rica Alimentos')");
  Exec(db,
       "INSERT INTO ZELTA_PEC.PARAMETROS (CODIGO_EMPRESA, DESCRICAO_FUNRURAL,"
       " FUNRURAL_PESSOA_FISICA) VALUES (:E, 'FUNRURAL', 1.5)",
       {{"E", kEmpresaNFeTexto}});

  Exec(db, "INSERT INTO ZELTA_FIN.PAIS (ID_PAIS, DESCRICAO, CODIGO_BACEN) VALUES (:P, 'Brasil', 1058)",
       {{"P", kPais}});
  struct Entidade {
    std::int64_t id;
    const char* nome;
    const char* tipo;
    const char* documento;
    const char* endereco;
    const char* numero;
    const char* bairro;
    const char* fone;
    const char* inscricao;
  };
  for (const Entidade& e : {
           Entidade{570001, "Mercado Serra Verde Ltda", "J", "46152387000100",
                    "Avenida Júlio de Castilhos", "820", "Centro", "(51) 3632-1010", "0570054320"},
           Entidade{570002, "Embalagens Vale do Caí Ltda", "J", "58236914000136",
                    "Rua das Indústrias", "77", "Distrito Industrial", "(51) 3632-2020",
                    "0570067890"},
           Entidade{570003, "Olavo Schneider", "F", "41827536900", "Linha Bonita", nullptr,
                    "Interior", "(51) 99876-5432", "0570011122"},
           Entidade{570004, "Irma Kunz", "F", "63154028790", "Linha Pinheiral", "s/n",
                    "Interior", nullptr, "0570033344"},
           Entidade{570005, "Transportes Caí Ltda", "J", "63419258000147", "Rua do Porto", "15",
                    "Porto", "(51) 3632-3030", "0570077788"},
       }) {
    Exec(db,
         "INSERT INTO ZELTA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, TIPO_PESSOA,"
         " CPF_CNPJ, ENDERECO, NUMERO, BAIRRO, CIDADE, UF, CEP, FONE, RG_INSCRICAO, ID_PAIS,"
         " ATIVA) VALUES (:I, :I, :N, :T, :D, :EN, :NU, :B, 'MONTENEGRO', 'RS', :P, :F, :IE, :PA,"
         " 1)",
         {{"I", e.id},
          {"N", e.nome},
          {"T", e.tipo},
          {"D", e.documento},
          {"EN", e.endereco},
          {"NU", e.numero ? rtl::Variant(e.numero) : rtl::Variant()},
          {"B", e.bairro},
          {"P", kCep},
          {"F", e.fone ? rtl::Variant(e.fone) : rtl::Variant()},
          {"IE", e.inscricao},
          {"PA", kPais}});
  }
  Exec(db,
       "INSERT INTO ZELTA_FIN.CLIENTE (CODIGO_CLIENTE, ID_ENTIDADE, RAZAO_SOCIAL, NOME_FANTAZIA,"
       " CGC, INSCRICAO_ESTADUAL, ENDERECO, NUMERO, BAIRRO, CIDADE, UF, CEP, TIPO_PESSOA, FONE,"
       " ATIVO) VALUES (:C, 570001, 'Mercado Serra Verde Ltda', 'Serra Verde', '46152387000100',"
       " '0570054320', 'Avenida Júlio de Castilhos', '820', 'Centro', 'Montenegro', 'RS', :P, 'J',"
       " '(51) 3632-1010', 1)",
       {{"C", kCliente}, {"P", kCep}});
  for (auto [codigo, entidade, razao] :
       {std::tuple{kFornecedor, 570002, "Embalagens Vale do Caí Ltda"},
        std::tuple{kPecuarista, 570003, "Olavo Schneider"},
        std::tuple{kCooperado, 570004, "Irma Kunz"}})
    Exec(db,
         "INSERT INTO ZELTA_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL, ID_ENTIDADE)"
         " VALUES (:C, :R, :E)",
         {{"C", codigo}, {"R", razao}, {"E", entidade}});
  Exec(db,
       "INSERT INTO ZELTA_PEC.PECUARISTA (ID_PECUARISTA, ID_ENTIDADE, POSSUI_CNPJ,"
       " DESTACA_FUNRURAL) VALUES (570001, 570003, 0, 1)");
  Exec(db,
       "INSERT INTO ZELTA_VEN.TRANSPORTADORA (SEQUENCIAL_TRANSPORTADORA, RAZAO_SOCIAL, ENDERECO,"
       " NUMERO, CIDADE, UF, CEP, CGC, INSCRICAO_ESTADUAL, TIPO_PESSOA, ID_ENTIDADE)"
       " VALUES (:T, 'Transportes Caí Ltda', 'Rua do Porto', '15', 'Montenegro', 'RS', :P,"
       " '63419258000147', '0570077788', 'J', 570005)",
       {{"T", kTransportadora}, {"P", kCep}});
  Exec(db,
       "INSERT INTO ZELTA_COOP.PROPRIEDADE_RURAL (ID_PROPRIEDADE_RURAL, NOME, ENDERECO, NUMERO,"
       " BAIRRO, CIDADE, UF, CEP, FONE, INSCRICAO_PRODUTOR, ID_ENTIDADE) VALUES (:I,"
       " 'Fazenda Coxilha Bonita', 'Estrada da Coxilha', 'km 4', 'Linha Bonita', 'Montenegro',"
       " 'RS', :P, '(51) 3632-5050', '057/0098769', 570003)",
       {{"I", kFazenda}, {"P", kCep}});
  Exec(db,
       "INSERT INTO ZELTA_COOP.PROPRIEDADE_RURAL (ID_PROPRIEDADE_RURAL, NOME, ENDERECO, BAIRRO,"
       " CIDADE, UF, CEP, FONE, CNPJ, INSCRICAO_PRODUTOR, ID_ENTIDADE) VALUES (:I,"
       " 'Sítio Kunz', 'Linha Pinheiral', 'Pinheiral', 'Montenegro', 'RS', :P,"
       " '(51) 3632-6060', '71583629000150', '057-0004455', 570004)",
       {{"I", kSitio}, {"P", kCep}});

  Exec(db,
       "INSERT INTO ZELTA_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, DESCRICAO,"
       " GERA_DOC_SEM_VALIDADE_FISCAL) VALUES (:C, 'VENDA COXILHA RICA', 0)",
       {{"C", kCategoria}});
  Exec(db,
       "INSERT INTO ZELTA_MAT.CATEGORIA_NOTA_ENTRADA (SEQUENCIAL_CATEGORIA_ENTRADA, DESCRICAO,"
       " IMPRIME_NOTA) VALUES (:C, 'COMPRAS COXILHA RICA', 1)",
       {{"C", kCategoriaEntrada}});
  Exec(db,
       "INSERT INTO ZELTA_FIS.CLASSIFICACAO_FISCAL (ID_CLASSIFICACAO_FISCAL,"
       " CODIGO_CLASSIFICACAO, CODIGO_NCM) VALUES (570001, '570001', '0201.30.00')");
  Exec(db,
       "INSERT INTO ZELTA_FIS.CLASSIFICACAO_FISCAL (ID_CLASSIFICACAO_FISCAL,"
       " CODIGO_CLASSIFICACAO, CODIGO_NCM) VALUES (570002, '570002', '0102.29.90')");
  Exec(db,
       "INSERT INTO ZELTA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO,"
       " DESCRICAO_FATURAMENTO, UNIDADE, CODIGO_UNIDADE_MEDIDA, CODIGO_UNIDADE_PESO,"
       " ID_CLASSIFICACAO_FISCAL, ATIVO) VALUES (:P, '5701', 'COXÃO MOLE',"
       " 'COXÃO MOLE BOVINO RESFRIADO', 'KG', 'KG', 'KG', 570001, 1)",
       {{"P", kProduto}});
  Exec(db,
       "INSERT INTO ZELTA_MAT.MATERIAL (CODIGO_MATERIAL, NOME, CODIGO_UNIDADE_MEDIDA)"
       " VALUES (:M, 'FILME STRETCH 500MM', 'RL')",
       {{"M", kMaterial}});
  Exec(db,
       "INSERT INTO ZELTA_MAT.MATERIAL (CODIGO_MATERIAL, NOME, CODIGO_UNIDADE_MEDIDA)"
       " VALUES (:M, 'LENHA DE EUCALIPTO', 'M3')",
       {{"M", kLenha}});
}

// The billed invoice of the plant's load: two items by the kilo, ICMS at 12%. Load, invoice,
// items and taxation take their keys from the sequences, as billing does.
std::int64_t NotaFaturada(data::TDatabase& db) {
  const std::int64_t romaneio = NextVal(db, "ZELTA_VEN.SQ_ROMANEIO");
  // The truck's plate and seal; its plate state is left blank, so the demo's counts of loads
  // ready to bill stay as they were.
  Exec(db,
       "INSERT INTO ZELTA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA, DATA, SITUACAO,"
       " PLACA_VEICULO, NUMERO_LACRE) VALUES (:R, :E, TO_DATE('2026-03-16', 'YYYY-MM-DD'), 'F',"
       " 'IUK-5A71', '570-0091')",
       {{"R", romaneio}, {"E", kEmpresaNFeTexto}});
  const std::int64_t s = NextVal(db, "ZELTA_MAT.SQ_NOTA_SAIDA");
  Exec(db,
       "INSERT INTO ZELTA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, NOTA_SAIDA,"
       " SITUACAO, CODIGO_CLIENTE, SEQUENCIAL_CATEGORIA_PEDIDO, SEQUENCIAL_ROMANEIO,"
       " SEQUENCIAL_TRANSPORTADORA, CODIGO_NATUREZA_OPERACAO, ESPECIE, SERIE, DATA_SAIDA,"
       " DATA_EMISSAO, TOTAL_PRODUTOS, VALOR_TOTAL, VALOR_IPI, FRETE, DESPESAS_ACESSORIAS,"
       " QUANTIDADE_VOLUMES, ESPECIE_VOLUMES, MARCA, PESO_BRUTO, PESO_LIQUIDO, TIPO_FRETE,"
       " DESCONTO_VALOR, OBSERVACOES_CORPO)"
       " VALUES (:S, :E, 101, 'F', :C, :CAT, :R, :T, 5101, 'NFE', '1',"
       " TO_DATE('2026-03-16', 'YYYY-MM-DD'), TO_DATE('2026-03-16', 'YYYY-MM-DD'), 1244, 1244, 0,"
       " 0, 0, 4, 'CAIXA', 'COXILHA', 41.2, 40, 'C', 0, 'Manter refrigerado de 0 a 4 graus')",
       {{"S", s},
        {"E", kEmpresaNFeTexto},
        {"C", kCliente},
        {"CAT", kCategoria},
        {"R", romaneio},
        {"T", kTransportadora}});
  // The order it bills, on the load.
  const std::int64_t pedido = NextVal(db, "ZELTA_VEN.SQ_PEDIDO");
  Exec(db,
       "INSERT INTO ZELTA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, NUMERO_PEDIDO,"
       " DATA_EMISSAO, CODIGO_CLIENTE, SITUACAO, SEQUENCIAL_ROMANEIO, SEQUENCIAL_CATEGORIA_PEDIDO,"
       " ID_ESPECIE_COBRANCA, EXPEDIDO, CODIGO_MODALIDADE_FRETE, VALOR_TOTAL)"
       " VALUES (:P, :E, 5701, TO_DATE('2026-03-14', 'YYYY-MM-DD'), :C, 'F', :R, :CAT, 1, 1, 0,"
       " 1244)",
       {{"P", pedido},
        {"E", kEmpresaNFeTexto},
        {"C", kCliente},
        {"R", romaneio},
        {"CAT", kCategoria}});
  Exec(db,
       "UPDATE ZELTA_MAT.NOTA_SAIDA SET SEQUENCIAL_PEDIDO = :P WHERE SEQUENCIAL_NOTA_SAIDA = :S",
       {{"P", pedido}, {"S", s}});
  for (auto [n, peso, preco] : {std::tuple{1, 25.0, 32.0}, std::tuple{2, 15.0, 29.6}}) {
    const std::int64_t itemPedido = NextVal(db, "ZELTA_VEN.SQ_ITEM_PEDIDO");
    Exec(db,
         "INSERT INTO ZELTA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO,"
         " SEQUENCIAL_PRODUTO, QUANTIDADE, QUANTIDADE_FATURAR, QUANTIDADE_PESO,"
         " QUANTIDADE_EXPEDIDO, VALOR_UNITARIO, VALOR_TOTAL, MODO_EMBARQUE, EXPEDIDO,"
         " TIPO_UNIDADE_MEDIDA) VALUES (:I, :P, :PR, :Q, :Q, :Q, :Q, :V, :T, 'B', 1, 'P')",
         {{"I", itemPedido},
          {"P", pedido},
          {"PR", kProduto},
          {"Q", peso},
          {"V", preco},
          {"T", peso * preco}});
    Exec(db,
         "INSERT INTO ZELTA_VEN.ITEM_SAIDA_PRODUTO (ID_ITEM_SAIDA_PRODUTO, SEQUENCIAL_NOTA_SAIDA,"
         " SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PRODUTO, QUANTIDADE, PESO, VALOR_UNITARIO,"
         " TIPO_UNIDADE_MEDIDA,"
         " CODIGO_NATUREZA_OPERACAO, SITUACAO_TRIBUTARIA_ICMS, SITUACAO_TRIBUTARIA_PIS,"
         " SITUACAO_TRIBUTARIA_COFINS, MODALIDADE_ICMS, BASE_CALCULO_ICMS, ALIQUOTA_ICMS_NFE,"
         " VALOR_ICMS_NFE, BASE_CALCULO_PIS, ALIQUOTA_PERCENTUAL_PIS, VALOR_PIS_NFE,"
         " BASE_CALCULO_COFINS, ALIQUOTA_PERCENTUAL_COFINS, VALOR_COFINS_NFE)"
         " VALUES (:I, :S, :IP, :P, :Q, :Q, :V, 'P', 5101, '000', '01', '01', 3, :T, 12,"
         " :T * 0.12, :T, 1.65, :T * 0.0165, :T, 7.6, :T * 0.076)",
         {{"I", NextVal(db, "ZELTA_VEN.SQ_ITEM_SAIDA_PRODUTO")},
          {"S", s},
          {"IP", itemPedido},
          {"P", kProduto},
          {"Q", peso},
          {"V", preco},
          {"T", peso * preco}});
  }
  CompletaNotaDoPedidoDemo(db, s);
  Exec(db,
       "INSERT INTO ZELTA_FIS.TRIBUTACAO_SAIDA (ID_TRIBUTACAO_SAIDA, SEQUENCIAL_NOTA_SAIDA,"
       " CODIGO_TIPO_IMPOSTO, CODIGO_TIPO_TRIBUTACAO, CODIGO_NATUREZA_OPERACAO, BASE_CALCULO,"
       " ALIQUOTA, IMPOSTO_DEBITADO) VALUES (:T, :S, 1, 2, 5101, 1244, 12, 149.28)",
       {{"T", NextVal(db, "ZELTA_FIS.SQ_TRIBUTACAO_SAIDA")}, {"S", s}});
  return s;
}

// A standalone invoice: one line by the kilo with its own discount, a discount row of the
// invoice and the freight in its text.
void NotaAvulsa(data::TDatabase& db) {
  const std::int64_t s = NextVal(db, "ZELTA_MAT.SQ_NOTA_SAIDA");
  Exec(db,
       "INSERT INTO ZELTA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, NOTA_SAIDA,"
       " SITUACAO, CODIGO_CLIENTE, SEQUENCIAL_CATEGORIA_PEDIDO, CODIGO_NATUREZA_OPERACAO,"
       " ESPECIE, SERIE, DATA_SAIDA, DATA_EMISSAO, TOTAL_PRODUTOS, VALOR_TOTAL, VALOR_IPI, FRETE,"
       " DESPESAS_ACESSORIAS, QUANTIDADE_VOLUMES, ESPECIE_VOLUMES, TIPO_FRETE, ORIGEM,"
       " PLACA_VEICULO, UF_PLACA, OBSERVACOES_ADICIONAIS)"
       " VALUES (:S, :E, 102, 'F', :C, :CAT, 5949, 'NFE', '2', TO_DATE('2026-03-16',"
       " 'YYYY-MM-DD'), TO_DATE('2026-03-16', 'YYYY-MM-DD'), 320, 310, 0, 20, 0, 1, 'CAIXA', 'F',"
       " 'M', 'IUK-5A71', 'RS', 'Amostra para degustação')",
       {{"S", s}, {"E", kEmpresaNFeTexto}, {"C", kCliente}, {"CAT", kCategoria}});
  Exec(db,
       "INSERT INTO ZELTA_MAT.ITEM_NOTA_SERVICO (SEQUENCIAL_ITEM_NOTA_SERVICO,"
       " SEQUENCIAL_NOTA_SAIDA, CODIGO_PRODUTO, DESCRICAO, QUANTIDADE, PESO, VALOR_UNITARIO,"
       " VALOR_TOTAL, CODIGO_UNIDADE_MEDIDA, CODIGO_NATUREZA_OPERACAO, DESCONTO_VALOR,"
       " SITUACAO_TRIBUTARIA_ICMS, SITUACAO_TRIBUTARIA_PIS, SITUACAO_TRIBUTARIA_COFINS)"
       " VALUES (:I, :S, '5701', 'Coxão mole em peça', 2, 10, 32, 320, 'CX', 5949, 10, '041',"
       " '07', '07')",
       {{"I", NextVal(db, "ZELTA_MAT.SQ_ITEM_NOTA_SERVICO")}, {"S", s}});
  Exec(db,
       "INSERT INTO ZELTA_MAT.NOTA_SAIDA_DESCONTO (ID_NOTA_SAIDA_DESCONTO,"
       " SEQUENCIAL_NOTA_SAIDA, TIPO, VALOR) VALUES (570001, :S, 'C', 10)",
       {{"S", s}});
  Exec(db,
       "INSERT INTO ZELTA_FIS.TRIBUTACAO_SAIDA (ID_TRIBUTACAO_SAIDA, SEQUENCIAL_NOTA_SAIDA,"
       " CODIGO_TIPO_IMPOSTO, CODIGO_TIPO_TRIBUTACAO, CODIGO_NATUREZA_OPERACAO, BASE_CALCULO,"
       " ALIQUOTA, IMPOSTO_DEBITADO) VALUES (:T, :S, 1, 3, 5949, 0, 0, 0)",
       {{"T", NextVal(db, "ZELTA_FIS.SQ_TRIBUTACAO_SAIDA")}, {"S", s}});
  // Received in one instalment, the discount taken.
  const std::int64_t titulo = NextVal(db, "ZELTA_FIN.SQ_TITULO_RECEBER");
  Exec(db,
       "INSERT INTO ZELTA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA,"
       " NUMERO_TITULO, ID_ESPECIE_COBRANCA, VALOR, DATA_EMISSAO, DATA_VENCIMENTO,"
       " DATA_VENCIMENTO_ORIGINAL, CODIGO_CLIENTE) VALUES (:T, :E, '102-1', 1, 310,"
       " TO_DATE('2026-03-16', 'YYYY-MM-DD'), TO_DATE('2026-04-15', 'YYYY-MM-DD'),"
       " TO_DATE('2026-04-15', 'YYYY-MM-DD'), :C)",
       {{"T", titulo}, {"E", kEmpresaNFeTexto}, {"C", kCliente}});
  Exec(db,
       "INSERT INTO ZELTA_FIN.RELACIONAMENTO_TITULO_RECEBER (ID_RELACIONAMENTO_TITULO_RECEB,"
       " SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_NOTA_SAIDA)"
       " VALUES (ZELTA_FIN.SQ_RELACIONAMENTO_TITULO_RECEB.NEXTVAL, :T, :S)",
       {{"T", titulo}, {"S", s}});
}

// Supplies bought: stretch film from the packaging supplier, and firewood for the boilers from
// the farmer's property.
void NotasSuprimento(data::TDatabase& db) {
  struct Nota {
    std::int64_t chave;
    int numero;
    std::int64_t fornecedor;
    std::int64_t material;
    const char* unidade;
    double quantidade, preco;
    int natureza;
    const char* observacoes;
  };
  for (const Nota& n : {Nota{kNFeTextoNotaES, 201, kFornecedor, kMaterial, "RL", 12, 48.5, 1101,
                             "Entrega na doca 3"},
                        Nota{kNFeTextoNotaESPropriedade, 202, kPecuarista, kLenha, "M3", 20, 95,
                             1101, "Lenha para as caldeiras"}}) {
    const double total = n.quantidade * n.preco;
    Exec(db,
         "INSERT INTO ZELTA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA,"
         " NOTA_ENTRADA, SERIE, ESPECIE, DATA_EMISSAO, DATA_ENTRADA, CODIGO_FORNECEDOR,"
         " SEQUENCIAL_CATEGORIA_ENTRADA, TOTAL_PRODUTOS, VALOR_TOTAL, OBSERVACOES, TIPO_FRETE,"
         " ESPECIE_VOLUMES, PESO_BRUTO, PESO_LIQUIDO, ID_PROPRIEDADE_RURAL)"
         " VALUES (:S, :E, :N, '1', 'NFE', TO_DATE('2026-03-13', 'YYYY-MM-DD'),"
         " TO_DATE('2026-03-16', 'YYYY-MM-DD'), :F, :CAT, :T, :T, :O, 'F', 'VOLUME', NULL, NULL,"
         " :PR)",
         {{"S", n.chave},
          {"E", kEmpresaNFeTexto},
          {"N", n.numero},
          {"F", n.fornecedor},
          {"CAT", kCategoriaEntrada},
          {"T", total},
          {"O", n.observacoes},
          {"PR", n.fornecedor == kPecuarista ? rtl::Variant(kFazenda) : rtl::Variant()}});
    Exec(db,
         "INSERT INTO ZELTA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA,"
         " CODIGO_MATERIAL, QUANTIDADE, QUANTIDADE_UND, VALOR_UNITARIO, VALOR_TOTAL,"
         " UNIDADE_ENTRADA, CODIGO_NATUREZA_OPERACAO, SITUACAO_TRIBUTARIA_ICMS,"
         " SITUACAO_TRIBUTARIA_PIS, SITUACAO_TRIBUTARIA_COFINS)"
         " VALUES (:S, :S, :M, :Q, :Q, :V, :T, :U, :NAT, '041', '07', '07')",
         {{"S", n.chave},
          {"M", n.material},
          {"Q", n.quantidade},
          {"V", n.preco},
          {"T", total},
          {"U", n.unidade},
          {"NAT", n.natureza}});
    Exec(db,
         "INSERT INTO ZELTA_MAT.TRIBUTACAO_ENTRADA (ID_TRIBUTACAO_ENTRADA,"
         " SEQUENCIAL_NOTA_ENTRADA, CODIGO_TIPO_IMPOSTO, CODIGO_TIPO_TRIBUTACAO,"
         " CODIGO_NATUREZA_OPERACAO, BASE_CALCULO, ALIQUOTA, IMPOSTO_CREDITADO)"
         " VALUES (:S, :S, 1, 3, :NAT, 0, 0, 0)",
         {{"S", n.chave}, {"NAT", n.natureza}});
  }
}

// One roll of the film goes back to its supplier.
void DevolucaoFornecedor(data::TDatabase& db) {
  const std::int64_t s = NextVal(db, "ZELTA_MAT.SQ_NOTA_SAIDA");
  constexpr std::int64_t devolucao = 570001;
  Exec(db,
       "INSERT INTO ZELTA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, NOTA_SAIDA,"
       " SITUACAO, SEQUENCIAL_CATEGORIA_PEDIDO, CODIGO_NATUREZA_OPERACAO, ESPECIE, SERIE,"
       " DATA_SAIDA, DATA_EMISSAO, TOTAL_PRODUTOS, VALOR_TOTAL, VALOR_IPI, FRETE,"
       " DESPESAS_ACESSORIAS, DESCONTO_VALOR)"
       " VALUES (:S, :E, 103, 'F', :CAT, 5202, 'NFE', '1', TO_DATE('2026-03-16', 'YYYY-MM-DD'),"
       " TO_DATE('2026-03-16', 'YYYY-MM-DD'), 48.5, 48.5, 0, 0, 0, 0)",
       {{"S", s}, {"E", kEmpresaNFeTexto}, {"CAT", kCategoria}});
  Exec(db,
       "INSERT INTO ZELTA_FIS.TRIBUTACAO_SAIDA (ID_TRIBUTACAO_SAIDA, SEQUENCIAL_NOTA_SAIDA,"
       " CODIGO_TIPO_IMPOSTO, CODIGO_TIPO_TRIBUTACAO, CODIGO_NATUREZA_OPERACAO, BASE_CALCULO,"
       " ALIQUOTA, IMPOSTO_DEBITADO) VALUES (:T, :S, 1, 3, 5202, 0, 0, 0)",
       {{"T", NextVal(db, "ZELTA_FIS.SQ_TRIBUTACAO_SAIDA")}, {"S", s}});
  Exec(db,
       "INSERT INTO ZELTA_MAT.NOTA_DEVOLUCAO (SEQUENCIAL_NOTA_DEVOLUCAO, SEQUENCIAL_NOTA_SAIDA,"
       " CODIGO_FORNECEDOR, TIPO_FRETE, CODIGO_NATUREZA_OPERACAO, QUANTIDADE_VOLUME,"
       " ESPECIE_VOLUME, PLACA_VEICULO, UF_PLACA) VALUES (:D, :S, :F, 'C', 5202, 1, 'ROLO',"
       " 'IUK-5A71', 'RS')",
       {{"D", devolucao}, {"S", s}, {"F", kFornecedor}});
  Exec(db,
       "INSERT INTO ZELTA_MAT.ENTRADA_NOTA_DEVOLUCAO (SEQUENCIAL_NOTA_DEVOLUCAO,"
       " SEQUENCIAL_NOTA_ENTRADA) VALUES (:D, :E)",
       {{"D", devolucao}, {"E", kNFeTextoNotaES}});
  Exec(db,
       "INSERT INTO ZELTA_MAT.ITEM_NOTA_DEVOLUCAO (ID_ITEM_NOTA_DEVOLUCAO,"
       " SEQUENCIAL_NOTA_DEVOLUCAO, CODIGO_MATERIAL, CODIGO_UNIDADE_DIGITADA, QUANTIDADE,"
       " VALOR_UNITARIO, CODIGO_NATUREZA_OPERACAO, SITUACAO_TRIBUTARIA_ICMS,"
       " SITUACAO_TRIBUTARIA_PIS, SITUACAO_TRIBUTARIA_COFINS) VALUES (:D, :D, :M, 'RL', 1,"
       " 48.5, 5202, '041', '07', '07')",
       {{"D", devolucao}, {"M", kMaterial}});
}

// Two steers bought from the farmer's property, settled in two payments; the producer notes
// 15 and 16 and the ICMS of origin of the settlement.
void CompraGado(data::TDatabase& db) {
  const std::int64_t s = kNFeTextoNotaFE;
  Exec(db,
       "INSERT INTO ZELTA_PEC.ORDEM_COMPRA_GADO (ID_ORDEM_COMPRA_GADO, CODIGO_EMPRESA, DATA,"
       " ID_PROPRIEDADE_RURAL) VALUES (:O, :E, TO_DATE('2026-03-10', 'YYYY-MM-DD'), :PR)",
       {{"O", kOrdemCompra}, {"E", kEmpresaNFeTexto}, {"PR", kFazenda}});
  Exec(db, "INSERT INTO ZELTA_PEC.ACERTO (ID_ACERTO, ID_ORDEM_COMPRA_GADO) VALUES (:A, :O)",
       {{"A", kAcerto}, {"O", kOrdemCompra}});
  Exec(db,
       "INSERT INTO ZELTA_PEC.ACERTO_NOTA_FISCAL (ID_ACERTO_NOTA_FISCAL, ID_ACERTO,"
       " SEQUENCIAL_NOTA_ENTRADA, TIPO) VALUES (:A, :A, :S, 'P')",
       {{"A", kAcerto}, {"S", s}});
  Exec(db,
       "INSERT INTO ZELTA_PEC.ACERTO_VALOR (ID_ACERTO, VALOR_FUNRURAL, VALOR_ADIANTAMENTO,"
       " ICMS_ORIGEM) VALUES (:A, 99, 2000, 80)",
       {{"A", kAcerto}});
  for (int n = 1; n <= 2; ++n)
    Exec(db,
         "INSERT INTO ZELTA_PEC.ACERTO_FORMA_PAGAMENTO (ID_ACERTO_FORMA_PAGAMENTO, ID_ACERTO,"
         " DIAS, VALOR, DATA_VENCIMENTO) VALUES (:I, :A, :D, 3300, TO_DATE('2026-03-16',"
         " 'YYYY-MM-DD') + :D)",
         {{"I", kAcerto * 10 + n}, {"A", kAcerto}, {"D", 15 * n}});
  Exec(db,
       "INSERT INTO ZELTA_PEC.RECEPCAO_GADO (ID_RECEPCAO_GADO, ID_ORDEM_COMPRA_GADO,"
       " SEQUENCIAL_TRANSPORTADORA) VALUES (570001, :O, :T)",
       {{"O", kOrdemCompra}, {"T", kTransportadora}});
  Exec(db,
       "INSERT INTO ZELTA_PEC.PESAGEM_GADO (ID_PESAGEM_GADO, ID_ORDEM_COMPRA_GADO,"
       " PLACA_CAMINHAO, UF_PLACA, PESO_LIQUIDO, PESO_BRUTO) VALUES (570001, :O, 'IVB-2G57',"
       " 'RS', 1080, 1160)",
       {{"O", kOrdemCompra}});
  for (int n = 0; n < 2; ++n)
    Exec(db,
         "INSERT INTO ZELTA_PEC.NOTA_PRODUTOR (ID_NOTA_PRODUTOR, ID_ORDEM_COMPRA_GADO,"
         " NUMERO_NOTA, ID_PROPRIEDADE_RURAL, DATA_EMISSAO, VALOR_TOTAL, ALIQUOTA_ICMS)"
         " VALUES (:I, :O, :N, :PR, TO_DATE('2026-03-10', 'YYYY-MM-DD') + :N - 15, 3300, 12)",
         {{"I", 570001 + n}, {"O", kOrdemCompra}, {"N", 15 + n}, {"PR", kFazenda}});
  Exec(db,
       "INSERT INTO ZELTA_PEC.GRUPO_ESPECIE (ID_GRUPO_ESPECIE, DESCRICAO,"
       " ID_CLASSIFICACAO_FISCAL) VALUES (570001, 'BOVINOS', 570002)");
  Exec(db,
       "INSERT INTO ZELTA_PEC.ESPECIE_GADO (ID_ESPECIE_GADO, DESCRICAO, ID_GRUPO_ESPECIE)"
       " VALUES (570001, 'Novilho precoce', 570001)");
  Exec(db,
       "INSERT INTO ZELTA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA,"
       " NOTA_ENTRADA, SERIE, ESPECIE, DATA_EMISSAO, DATA_ENTRADA, CODIGO_FORNECEDOR,"
       " TOTAL_PRODUTOS,"
       " VALOR_TOTAL, DESCONTOS, TIPO_FRETE, ID_PROPRIEDADE_RURAL, OBSERVACOES_ADICIONAIS)"
       " VALUES (:S, :E, 203, '1', 'NFE', TO_DATE('2026-03-16', 'YYYY-MM-DD'),"
       " TO_DATE('2026-03-16', 'YYYY-MM-DD'), :F, 6600, 6600, 0, 'C', :PR, 'Gado para abate')",
       {{"S", s}, {"E", kEmpresaNFeTexto}, {"F", kPecuarista}, {"PR", kFazenda}});
  Exec(db,
       "INSERT INTO ZELTA_MAT.TRIBUTACAO_ENTRADA (ID_TRIBUTACAO_ENTRADA, SEQUENCIAL_NOTA_ENTRADA,"
       " CODIGO_TIPO_IMPOSTO, CODIGO_TIPO_TRIBUTACAO, CODIGO_NATUREZA_OPERACAO, BASE_CALCULO,"
       " ALIQUOTA, IMPOSTO_CREDITADO) VALUES (:S, :S, 1, 1, 1101, 0, 0, 0)",
       {{"S", s}});
  Exec(db,
       "INSERT INTO ZELTA_PEC.ITEM_ESPECIE_NOTA (ID_ITEM_ESPECIE_NOTA, SEQUENCIAL_NOTA_ENTRADA,"
       " ID_ESPECIE_GADO, ID_NOTA_PRODUTOR, QUANTIDADE, VALOR_UNITARIO, VALOR_TOTAL,"
       " SITUACAO_TRIBUTARIA_ICMS, SITUACAO_TRIBUTARIA_PIS, SITUACAO_TRIBUTARIA_COFINS)"
       " VALUES (:S, :S, 570001, 570001, 2, 3300, 6600, '041', '07', '07')",
       {{"S", s}});
}

// The customer gives back 5 kg of the billed invoice, carried by the demo's carrier.
void DevolucaoCliente(data::TDatabase& db, std::int64_t devolvida) {
  const std::int64_t s = kNFeTextoNotaDS;
  Exec(db,
       "INSERT INTO ZELTA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA,"
       " NOTA_ENTRADA, SERIE, ESPECIE, DATA_EMISSAO, DATA_ENTRADA, CODIGO_CLIENTE, TOTAL_PRODUTOS,"
       " VALOR_TOTAL, ESPECIE_VOLUMES, OBSERVACOES_ADICIONAIS)"
       " VALUES (:S, :E, 204, '1', 'NFE', TO_DATE('2026-03-16', 'YYYY-MM-DD'),"
       " TO_DATE('2026-03-16', 'YYYY-MM-DD'), :C, 160, 160, 'CAIXA', 'Embalagem violada')",
       {{"S", s}, {"E", kEmpresaNFeTexto}, {"C", kCliente}});
  Exec(db,
       "INSERT INTO ZELTA_MAT.TRIBUTACAO_ENTRADA (ID_TRIBUTACAO_ENTRADA, SEQUENCIAL_NOTA_ENTRADA,"
       " CODIGO_TIPO_IMPOSTO, CODIGO_TIPO_TRIBUTACAO, CODIGO_NATUREZA_OPERACAO, BASE_CALCULO,"
       " ALIQUOTA, IMPOSTO_CREDITADO) VALUES (:S, :S, 1, 1, 1202, 160, 12, 19.2)",
       {{"S", s}});
  Exec(db,
       "INSERT INTO ZELTA_VEN.DEVOLUCAO_CLIENTE (ID_DEVOLUCAO_CLIENTE, SEQUENCIAL_NOTA_ENTRADA,"
       " CODIGO_CLIENTE, SEQUENCIAL_TRANSPORTADORA, TIPO_FRETE) VALUES (:S, :S, :C, :T, 'F')",
       {{"S", s}, {"C", kCliente}, {"T", kTransportadora}});
  Exec(db,
       "INSERT INTO ZELTA_VEN.DEVOLUCAO_CLIENTE_NOTA (ID_DEVOLUCAO_CLIENTE_NOTA,"
       " ID_DEVOLUCAO_CLIENTE, SEQUENCIAL_NOTA_SAIDA) VALUES (:S, :S, :D)",
       {{"S", s}, {"D", devolvida}});
  Exec(db,
       "INSERT INTO ZELTA_VEN.DEVOLUCAO_CLIENTE_ITEM (ID_DEVOLUCAO_CLIENTE_ITEM,"
       " ID_DEVOLUCAO_CLIENTE_NOTA, SEQUENCIAL_PRODUTO, QUANTIDADE, PESO, VALOR_UNITARIO,"
       " CODIGO_NATUREZA_OPERACAO, SITUACAO_TRIBUTARIA_ICMS, SITUACAO_TRIBUTARIA_PIS,"
       " SITUACAO_TRIBUTARIA_COFINS) VALUES (:S, :S, :P, 1, 5, 32, 1202, '000', '07', '07')",
       {{"S", s}, {"P", kProduto}});
}

// The member's milk of the first half of March: one reception with its composition.
void EntregaCooperado(data::TDatabase& db) {
  const std::int64_t s = kNFeTextoNotaEC;
  Exec(db,
       "INSERT INTO ZELTA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA,"
       " NOTA_ENTRADA, SERIE, ESPECIE, DATA_EMISSAO, DATA_ENTRADA, CODIGO_FORNECEDOR,"
       " SEQUENCIAL_CATEGORIA_ENTRADA, TOTAL_PRODUTOS, VALOR_TOTAL, TIPO_FRETE,"
       " ID_PROPRIEDADE_RURAL, OBSERVACOES)"
       " VALUES (:S, :E, 205, '1', 'NFE', TO_DATE('2026-03-15', 'YYYY-MM-DD'),"
       " TO_DATE('2026-03-16', 'YYYY-MM-DD'), :F, :CAT, 2520, 2520, 'C', :PR,"
       " 'Leite de 01/03 a 15/03')",
       {{"S", s},
        {"E", kEmpresaNFeTexto},
        {"F", kCooperado},
        {"CAT", kCategoriaEntrada},
        {"PR", kSitio}});
  Exec(db,
       "INSERT INTO ZELTA_MAT.TRIBUTACAO_ENTRADA (ID_TRIBUTACAO_ENTRADA, SEQUENCIAL_NOTA_ENTRADA,"
       " CODIGO_TIPO_IMPOSTO, CODIGO_TIPO_TRIBUTACAO, CODIGO_NATUREZA_OPERACAO)"
       " VALUES (:S, :S, 1, 1, 1101)",
       {{"S", s}});
  Exec(db,
       "INSERT INTO ZELTA_COOP.LEITE (ID_LEITE, DESCRICAO, DESCRICAO_FATURAMENTO, PRECO,"
       " IMPRIME_NOTA) VALUES (570001, 'LEITE CRU', 'LEITE CRU REFRIGERADO', 2.1, 1)");
  Exec(db,
       "INSERT INTO ZELTA_COOP.RECEBIMENTO_LEITE (ID_RECEBIMENTO_LEITE, SEQUENCIAL_NOTA_ENTRADA,"
       " DATA) VALUES (570001, :S, TO_DATE('2026-03-15', 'YYYY-MM-DD'))",
       {{"S", s}});
  Exec(db,
       "INSERT INTO ZELTA_COOP.ITEM_RECEBIMENTO (ID_ITEM_RECEBIMENTO, ID_RECEBIMENTO_LEITE,"
       " ID_LEITE, QUANTIDADE, QUANTIDADE_CONVERTIDA) VALUES (570001, 570001, 570001, 1000,"
       " 1000)");
  Exec(db,
       "INSERT INTO ZELTA_COOP.ITEM_RECEBIMENTO_COMPOSICAO (ID_ITEM_RECEBIMENTO_COMPOSICAO,"
       " ID_RECEBIMENTO_LEITE, ID_LEITE, QUANTIDADE) VALUES (570001, 570001, 570001, 200)");
}

}  // namespace

void CriaNFeTextoDemo(data::TDatabase& db) {
  Base(db);
  const std::int64_t faturada = NotaFaturada(db);
  NotaAvulsa(db);
  NotasSuprimento(db);
  DevolucaoFornecedor(db);
  CompraGado(db);
  DevolucaoCliente(db, faturada);
  EntregaCooperado(db);
  // The plant's number row follows its invoices.
  Exec(db,
       "INSERT INTO ZELTA_MAT.NOTA_SAIDA_SEQUENCIA (CODIGO_EMPRESA, SEQUENCIA_NOTA) VALUES (:E,"
       " :N)",
       {{"E", kEmpresaNFeTexto}, {"N", kNFeTextoNumeroDE}});
}

}  // namespace hostdb
