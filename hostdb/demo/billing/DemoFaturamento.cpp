#include "hostdb/demo/billing/DemoFaturamento.h"

#include <string>
#include <tuple>
#include <vector>

#include "hostdb/demo/billing/DemoNotas.h"
#include "hostdb/standins/EmissaoNotas.h"
#include "hostdb/standins/Sql.h"
#include "platform/data/DBTables.h"

namespace hostdb {

namespace {

rtl::Variant Texto(const char* s) {
  return s ? rtl::Variant(s) : rtl::Variant();
}

// The payment terms of company 1's orders.
constexpr int kCondicao2856 = 2856;

rtl::Variant Numero(long long n) {
  return n ? rtl::Variant(n) : rtl::Variant();
}

constexpr const char* kEstados[][2] = {
    {"AC", "Acre"},
    {"AL", "Alagoas"},
    {"AM", "Amazonas"},
    {"AP", "Amapá"},
    {"BA", "Bahia"},
    {"CE", "Ceará"},
    {"DF", "Distrito Federal"},
    {"ES", "Espírito Santo"},
    {"GO", "Goiás"},
    {"MA", "Maranhão"},
    {"MG", "Minas Gerais"},
    {"MS", "Mato Grosso do Sul"},
    {"MT", "Mato Grosso"},
    {"PA", "Pará"},
    {"PB", "Paraíba"},
    {"PE", "Pernambuco"},
    {"PI", "Piauí"},
    {"PR", "Paraná"},
    {"RJ", "Rio de Janeiro"},
    {"RN", "Rio Grande do Norte"},
    {"RO", "Rondônia"},
    {"RR", "Roraima"},
    {"RS", "Rio Grande do Sul"},
    {"SC", "Santa Catarina"},
    {"SE", "Sergipe"},
    {"SP", "São Paulo"},
    {"TO", "Tocantins"},
};

// Drivers and delivery men: employees without a login.
struct Tripulante {
  int codigo;
  const char* nome;
  const char* cpf;
};
constexpr Tripulante kTripulantes[] = {
    {101, "João Carlos Pereira", "61472983050"},
    {102, "Paulo Roberto Alves", "70258314680"},
    {103, "Marcos Vinícius Costa", "81537024914"},
    {104, "Luiz Fernando Souza", "92341670580"},
};

struct Veiculo {
  int codigo;
  const char* descricao;
  const char* placa;
  const char* ativo;
  double capacidade;
  int motorista, entregador;  // default crew, 0 for none
};
constexpr Veiculo kVeiculos[] = {
    {11, "VOLVO FH 460 BAU REFRIGERADO", "IXT4B21", "A", 24000, 101, 103},
    {12, "SCANIA R450 CARRETA FRIGORIFICA", "IYQ7C35", "A", 27000, 102, 104},
    {13, "MERCEDES ACCELO 1016 BAU", "IUB2D48", "A", 6000, 0, 0},
    {14, "FORD CARGO 816 (VENDIDO)", "IPA5E19", "I", 5000, 0, 0},
};

struct ItemDemo {
  const char* produto;  // CODIGO_PRODUTO of the demo products
  double quantidade;
  double preco;
};

struct PedidoDemo {
  int empresa;
  int numero;
  const char* cliente;  // the client's CNPJ
  const char* situacao;
  int diasAtras;
  int expedido;  // 1: every item expedited
  int modalidade;
  std::vector<ItemDemo> itens;
  const char* observacaoNota = nullptr;
};

std::int64_t Cliente(data::TDatabase& db, const char* cnpj) {
  return Scalar(db, "SELECT CODIGO_CLIENTE FROM ZELTA_FIN.CLIENTE WHERE CGC = :C",
                {{"C", std::string(cnpj)}})
      .AsInteger();
}

std::int64_t Entidade(data::TDatabase& db, const char* nome, const char* tipo, const char* doc) {
  std::int64_t id = NextVal(db, "ZELTA_VEN.SQ_ENTIDADE");
  Exec(db,
       "INSERT INTO ZELTA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, TIPO_PESSOA,"
       " CPF_CNPJ, ATIVA) VALUES (:ID, :ID, :NOME, :TIPO, :DOC, 1)",
       {{"ID", id}, {"NOME", std::string(nome)}, {"TIPO", std::string(tipo)}, {"DOC", Texto(doc)}});
  return id;
}

void Cadastros(data::TDatabase& db) {
  // (The NF-e freight modalities come with the load-manifest demo.)
  for (const auto& e : kEstados)
    Exec(db, "INSERT INTO ZELTA_MAT.ESTADO (UF, NOME) VALUES (:UF, :NOME)",
         {{"UF", std::string(e[0])}, {"NOME", std::string(e[1])}});
  int n = 0;
  for (const char* r : {"Vale do Taquari", "Serra Gaúcha", "Porto Alegre e Região Metropolitana"})
    Exec(db,
         "INSERT INTO ZELTA_VEN.REGIAO_VENDA (SEQUENCIAL_REGIAO_VENDA, DESCRICAO) VALUES (:S, :D)",
         {{"S", ++n}, {"D", std::string(r)}});
  Exec(db,
       "INSERT INTO ZELTA_VEN.SETOR_ENTREGA (ID_SETOR_ENTREGA, CODIGO_SETOR_ENTREGA, DESCRICAO)"
       " VALUES (ZELTA_VEN.SQ_SETOR_ENTREGA.NEXTVAL, 'VT01', 'Vale do Taquari - manhã')");
  Exec(db,
       "INSERT INTO ZELTA_FRO.TIPO_FROTA (ID_TIPO_FROTA, DESCRICAO, PESO_MAXIMO_FROTA_BALANCAO,"
       " PESO_MINIMO_FROTA_BALANCAO) VALUES (1, 'CAMINHÃO FRIGORÍFICO', 150, 150)");
  for (const auto& t : kTripulantes) {
    std::int64_t entidade = Entidade(db, t.nome, "F", t.cpf);
    Exec(db,
         "INSERT INTO ZELTA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, ID_ENTIDADE, NOME, CODIGO_EMPRESA)"
         " VALUES (:C, :E, :N, 1)",
         {{"C", t.codigo}, {"E", entidade}, {"N", std::string(t.nome)}});
  }
  for (const auto& v : kVeiculos) {
    Exec(db,
         "INSERT INTO ZELTA_FRO.EQUIPAMENTO (CODIGO_EQUIPAMENTO, DESCRICAO, NUMERO_PLACA, UF_PLACA,"
         " ATIVO_INATIVO, CONDICAO, CAPACIDADE_CARGA, ID_TIPO_FROTA)"
         " VALUES (:C, :D, :P, 'RS', :A, 'P', :CAP, 1)",
         {{"C", v.codigo},
          {"D", std::string(v.descricao)},
          {"P", std::string(v.placa)},
          {"A", std::string(v.ativo)},
          {"CAP", v.capacidade}});
    if (v.motorista)
      Exec(db,
           "INSERT INTO ZELTA_VEN.PARAMETRO_EQUIPAMENTO (CODIGO_EQUIPAMENTO, CODIGO_MOTORISTA,"
           " CODIGO_ENTREGADOR) VALUES (:C, :M, :E)",
           {{"C", v.codigo}, {"M", v.motorista}, {"E", Numero(v.entregador)}});
  }
  // The carrier of the demo invoices gets its entity; a second one issues its own MDF-e.
  std::int64_t rota = Entidade(db, "Transportes Rota Sul Ltda", "J", "45917328000105");
  Exec(db,
       "UPDATE ZELTA_VEN.TRANSPORTADORA SET ID_ENTIDADE = :E, GERAR_CONHECIMENTO_TRANSPORTE = 0,"
       " GERA_MDFE_AUTOMATICO = 0 WHERE SEQUENCIAL_TRANSPORTADORA = 1",
       {{"E", rota}});
  // Rota Sul asks to be told of each load it carries once its NF-e are authorised, at its
  // traffic desk and its customer service.
  for (const char* email : {"trafego@rotasultransportes.com.br", "sac@rotasultransportes.com.br"})
    Exec(db,
         "INSERT INTO ZELTA_VEN.ENTIDADE_EMAIL (ID_ENTIDADE_EMAIL, ID_ENTIDADE, TIPO_MAIL, EMAIL)"
         " VALUES (ZELTA_VEN.SQ_ENTIDADE_EMAIL.NEXTVAL, :E, 'FA', :M)",
         {{"E", rota}, {"M", std::string(email)}});
  Exec(db,
       "INSERT INTO ZELTA.PROCESSO_NOTIFICACAO (ID_PROCESSO_NOTIFICACAO, DESCRICAO,"
       " REMETENTE_DEFAULT) VALUES (12, 'Aviso à Transportadora', 'expedicao@valetaquari.com.br')");
  const std::int64_t aviso =
      Scalar(db, "SELECT NVL(MAX(ID_AUTO_TEXTO), 0) + 1 FROM ZELTA.AUTO_TEXTO").AsInteger();
  Exec(db,
       "INSERT INTO ZELTA.AUTO_TEXTO (ID_AUTO_TEXTO, ID_PROCESSO_NOTIFICACAO, ASSUNTO, MENSAGEM)"
       " VALUES (:T, 12, 'Carga <sequencial_romaneio>',"
       " 'Prezados, seguem as notas da carga <sequencial_romaneio>, placa <placa_veiculo>:\r\n"
       "<lista_dados_notas><razao_social_empresa>')",
       {{"T", aviso}});
  Exec(db,
       "UPDATE ZELTA_VEN.TRANSPORTADORA SET ENVIAR_EMAIL_TRANSPORTADORA = 1, ID_AUTO_TEXTO = :T"
       " WHERE SEQUENCIAL_TRANSPORTADORA = 1",
       {{"T", aviso}});
  std::int64_t frio = Entidade(db, "Frio Sul Logística e Transportes Ltda", "J", "90362417000197");
  Exec(db,
       "INSERT INTO ZELTA_VEN.TRANSPORTADORA (SEQUENCIAL_TRANSPORTADORA, RAZAO_SOCIAL, ENDERECO,"
       " NUMERO, CIDADE, UF, CGC, INSCRICAO_ESTADUAL, TIPO_PESSOA, ID_ENTIDADE,"
       " GERAR_CONHECIMENTO_TRANSPORTE, GERA_MDFE_AUTOMATICO)"
       " VALUES (2, 'Frio Sul Logística e Transportes Ltda', 'Rua Benjamin Constant', '1200',"
       " 'Lajeado', 'RS', '90362417000197', '0960077782', 'J', :E, 0, 1)",
       {{"E", frio}});
  // Company 1's own fleet, registered under the company's CNPJ: Rota Sul has the MDF-e of the
  // loads it carries issued in the company's name, through this registration.
  Exec(db,
       "INSERT INTO ZELTA_VEN.TRANSPORTADORA (SEQUENCIAL_TRANSPORTADORA, RAZAO_SOCIAL, ENDERECO,"
       " NUMERO, CIDADE, UF, CGC, INSCRICAO_ESTADUAL, TIPO_PESSOA, ID_ENTIDADE,"
       " GERAR_CONHECIMENTO_TRANSPORTE, GERA_MDFE_AUTOMATICO)"
       " SELECT 3, E.RAZAO_SOCIAL, E.ENDERECO, 'S/N', E.CIDADE, E.UF, E.CNPJ,"
       " E.INSCRICAO_ESTADUAL, 'J', (SELECT MIN(N.ID_ENTIDADE) FROM ZELTA_VEN.ENTIDADE N"
       " WHERE N.CPF_CNPJ = E.CNPJ), 0, 0 FROM ZELTA_FIS.EMPRESA E WHERE E.CODIGO_EMPRESA = 1");
  Exec(db,
       "INSERT INTO ZELTA_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, DESCRICAO, SERIE,"
       " ESPECIE, GERA_DOC_SEM_VALIDADE_FISCAL, OBRIGA_CONFERENCIA_PESAGEM)"
       " VALUES (2, 'VENDA MERCADO INTERNO', '1', 'NF', 0, 0)");
  Exec(db,
       "INSERT INTO ZELTA_FIN.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, DESCRICAO, TIPO)"
       " VALUES (2, 'DUPLICATA EM CARTEIRA', 'CA')");
  // Company 1 sells at 28 and 56 days: two instalments to each invoice.
  Exec(db,
       "INSERT INTO ZELTA_VEN.CONDICAO_PAGAMENTO (SEQUENCIAL_CONDICAO_PAGAMENTO,"
       " CODIGO_CONDICAO_PAGAMENTO, DESCRICAO) VALUES (:C, '28/56', '28 E 56 DIAS')",
       {{"C", kCondicao2856}});
  for (int parcela : {1, 2})
    Exec(db,
         "INSERT INTO ZELTA_VEN.PARCELA_CONDICAO (SEQUENCIAL_CONDICAO_PAGAMENTO, PARCELA,"
         " QUANTIDADE_DIAS) VALUES (:C, :P, :D)",
         {{"C", kCondicao2856}, {"P", parcela}, {"D", 28 * parcela}});
}

struct RomaneioDemo {
  int empresa;
  int diasAtras;
  const char* placa;
  const char* uf;
  const char* lacre;
  int modalidade;
  int transportadora;
  int veiculo;
  int motorista;
  int regiao;
  const char* observacoes;
  const char* liberadoPor = nullptr;  // closed for billing in the load billing detail
  const char* situacao = "A";
};

std::int64_t Romaneio(data::TDatabase& db, const RomaneioDemo& r) {
  rtl::TDateTime hoje = rtl::DateOf(db.Now());
  std::int64_t key = NextVal(db, "ZELTA_VEN.SQ_ROMANEIO");
  rtl::TDateTime data = hoje - r.diasAtras + 7.0 / 24;
  Exec(db,
       "INSERT INTO ZELTA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA, DATA, DATA_SAIDA,"
       " SITUACAO, TRANSBORDO_CARGA, PLACA_VEICULO, UF_PLACA, NUMERO_LACRE,"
       " CODIGO_MODALIDADE_FRETE, FRETE, VALOR_FRETE, LOCAL_EXPEDICAO, LIBERADO, EXPEDIDO,"
       " SEQUENCIAL_TRANSPORTADORA, CODIGO_VEICULO, CODIGO_MOTORISTA, SEQUENCIAL_REGIAO_VENDA,"
       " OBSERVACOES, USUARIO_INCLUSAO, DATA_INCLUSAO, USUARIO_LIBERACAO_FATURAMENTO,"
       " DATA_LIBERACAO_FATURAMENTO)"
       " VALUES (:ID, :EMPRESA, :DATA, :DATA, :SITUACAO, 0, :PLACA, :UF, :LACRE, :MOD, :FRETE,"
       " 0.35, 'L', 1, 1, :TRANSP, :VEICULO, :MOTORISTA, :REGIAO, :OBS, 'RSOUZA', :DATA,"
       " :LIBERADO, :DATA_LIBERADO)",
       {{"ID", key},
        {"EMPRESA", r.empresa},
        {"DATA", data},
        {"SITUACAO", std::string(r.situacao)},
        {"PLACA", Texto(r.placa)},
        {"UF", Texto(r.uf)},
        {"LACRE", Texto(r.lacre)},
        {"MOD", r.modalidade},
        {"FRETE", std::to_string(r.modalidade)},
        {"TRANSP", Numero(r.transportadora)},
        {"VEICULO", Numero(r.veiculo)},
        {"MOTORISTA", Numero(r.motorista)},
        {"REGIAO", Numero(r.regiao)},
        {"OBS", Texto(r.observacoes)},
        {"LIBERADO", Texto(r.liberadoPor)},
        {"DATA_LIBERADO", r.liberadoPor ? rtl::Variant(data + 3.0 / 24) : rtl::Variant()}});
  return key;
}

// `chave`: a key kept apart from the order sequence, or 0 for the sequence's next.
std::int64_t Pedido(data::TDatabase& db, const PedidoDemo& p, std::int64_t romaneio, int ordem,
                    std::int64_t chave = 0) {
  rtl::TDateTime hoje = rtl::DateOf(db.Now());
  std::int64_t key = chave ? chave : NextVal(db, "ZELTA_VEN.SQ_PEDIDO");
  double total = 0;
  for (const ItemDemo& i : p.itens) total += i.quantidade * i.preco;
  Exec(db,
       "INSERT INTO ZELTA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, NUMERO_PEDIDO,"
       " DATA_EMISSAO, CODIGO_CLIENTE, SITUACAO, SEQUENCIAL_CATEGORIA_PEDIDO, SEQUENCIAL_ROMANEIO,"
       " ORDEM_CARREGAMENTO, USUARIO_INCLUSAO_ROMANEIO, DATA_INCLUSAO_ROMANEIO, LOCAL_EXPEDICAO,"
       " DATA_ENTREGA, VALOR_TOTAL, USUARIO_INCLUSAO, ID_ESPECIE_COBRANCA, CODIGO_REPRESENTANTE,"
       " EXPEDIDO, CODIGO_MODALIDADE_FRETE, SEQUENCIAL_REGIAO_VENDA, OBSERVACAO_NOTA,"
       " SEQUENCIAL_CONDICAO_PAGAMENTO)"
       " VALUES (:ID, :EMPRESA, :NUMERO, :EMISSAO, :CLIENTE, :SITUACAO, 2, :ROMANEIO, :ORDEM,"
       " :USUARIO_ROM, :DATA_ROM, 'L', :ENTREGA, :TOTAL, 'MSILVA', :COBRANCA, 1, :EXPEDIDO, :MOD,"
       " 1, :OBS, :CONDICAO)",
       {{"ID", key},
        {"EMPRESA", p.empresa},
        {"NUMERO", p.numero},
        {"EMISSAO", hoje - (p.diasAtras + 2)},
        {"CLIENTE", Cliente(db, p.cliente)},
        {"SITUACAO", std::string(p.situacao)},
        {"ROMANEIO", romaneio ? rtl::Variant(romaneio) : rtl::Variant()},
        {"ORDEM", ordem},
        {"USUARIO_ROM", romaneio ? rtl::Variant("RSOUZA") : rtl::Variant()},
        {"DATA_ROM", romaneio ? rtl::Variant(hoje - p.diasAtras) : rtl::Variant()},
        {"ENTREGA", hoje + 2},
        {"TOTAL", total},
        // Company 1 collects by bank slip (kind 1); the other companies' orders alternate with
        // trade bills in portfolio (kind 2).
        {"COBRANCA", p.empresa == 1 || p.numero % 2 ? 1 : 2},
        {"EXPEDIDO", p.expedido},
        {"MOD", p.modalidade},
        {"OBS", Texto(p.observacaoNota)},
        {"CONDICAO", p.empresa == 1 ? rtl::Variant(kCondicao2856) : rtl::Variant()}});
  for (const ItemDemo& i : p.itens) {
    std::int64_t produto =
        Scalar(db,
               "SELECT MIN(SEQUENCIAL_PRODUTO) FROM ZELTA_VEN.PRODUTO WHERE CODIGO_PRODUTO = :C",
               {{"C", std::string(i.produto)}})
            .AsInteger();
    Exec(db,
         "INSERT INTO ZELTA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO,"
         " SEQUENCIAL_PRODUTO, QUANTIDADE, QUANTIDADE_FATURAR, QUANTIDADE_PESO,"
         " QUANTIDADE_PESO_BRUTO, QUANTIDADE_EXPEDIDO, VALOR_UNITARIO, VALOR_TOTAL, MODO_EMBARQUE,"
         " EXPEDIDO, TIPO_UNIDADE_MEDIDA)"
         " VALUES (ZELTA_VEN.SQ_ITEM_PEDIDO.NEXTVAL, :PEDIDO, :PRODUTO, :QTD, :QTD, :PESO, :BRUTO,"
         " :EXPEDIDA, :PRECO, :TOTAL, 'B', :EXPEDIDO,"
         // Sold by the kilo, or by the box at the box's price.
         " (SELECT CASE WHEN UNIDADE = 'KG' THEN 'P' ELSE 'U' END FROM ZELTA_VEN.PRODUTO"
         "   WHERE SEQUENCIAL_PRODUTO = :PRODUTO))",
         {{"PEDIDO", key},
          {"PRODUTO", produto},
          {"QTD", i.quantidade},
          {"PESO", p.expedido ? rtl::Variant(i.quantidade) : rtl::Variant()},
          {"BRUTO", p.expedido ? rtl::Variant(i.quantidade * 1.02) : rtl::Variant()},
          {"EXPEDIDA", p.expedido ? i.quantidade : 0.0},
          {"PRECO", i.preco},
          {"TOTAL", i.quantidade * i.preco},
          {"EXPEDIDO", p.expedido}});
  }
  return key;
}

// An invoice of an order with its items and titles; 'G' generated (its NF-e still in typing), 'I'
// printed and authorised.
void Nota(data::TDatabase& db, std::int64_t pedido, std::int64_t romaneio, int numero,
          const char* situacao) {
  std::int64_t nf = NextVal(db, "ZELTA_NFE.SQ_NOTA_FISCAL");
  Exec(db,
       "INSERT INTO ZELTA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, SITUACAO, FORMA_EMISSAO)"
       " VALUES (:I, :S, 1)",
       {{"I", nf}, {"S", std::string(std::string(situacao) == "I" ? "A" : "D")}});
  Exec(
      db,
      "INSERT INTO ZELTA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, NOTA_SAIDA,"
      " SITUACAO, ID_NOTA_FISCAL, SEQUENCIAL_PEDIDO, CODIGO_CLIENTE, SEQUENCIAL_TRANSPORTADORA,"
      " SEQUENCIAL_CATEGORIA_PEDIDO, SEQUENCIAL_ROMANEIO, CODIGO_NATUREZA_OPERACAO, ESPECIE, SERIE,"
      " DATA_SAIDA, DATA_EMISSAO, TOTAL_PRODUTOS, VALOR_TOTAL, ORIGEM, UF,"
      " SEQUENCIAL_CONDICAO_PAGAMENTO, ID_ESPECIE_COBRANCA)"
      " SELECT ZELTA_MAT.SQ_NOTA_SAIDA.NEXTVAL, P.CODIGO_EMPRESA, :NUMERO, :SITUACAO, :NF,"
      " P.SEQUENCIAL_PEDIDO, P.CODIGO_CLIENTE, 1, P.SEQUENCIAL_CATEGORIA_PEDIDO, :ROMANEIO, 5101,"
      " 'NF', '1', R.DATA, R.DATA, P.VALOR_TOTAL, P.VALOR_TOTAL, 'A', 'RS',"
      " P.SEQUENCIAL_CONDICAO_PAGAMENTO, P.ID_ESPECIE_COBRANCA"
      "  FROM ZELTA_VEN.PEDIDO P, ZELTA_VEN.ROMANEIO R"
      " WHERE P.SEQUENCIAL_PEDIDO = :PEDIDO AND R.SEQUENCIAL_ROMANEIO = :ROMANEIO",
      {{"NUMERO", numero},
       {"SITUACAO", std::string(situacao)},
       {"NF", nf},
       {"PEDIDO", pedido},
       {"ROMANEIO", romaneio}});
  CompletaNotaDoPedidoDemo(
      db,
      Scalar(db,
             "SELECT SEQUENCIAL_NOTA_SAIDA FROM ZELTA_MAT.NOTA_SAIDA WHERE ID_NOTA_FISCAL = :NF",
             {{"NF", nf}})
          .AsInteger());
}

constexpr const char* kBomPreco = "41320789000145";
constexpr const char* kSerra = "55298731000157";
constexpr const char* kEstrela = "60931487000158";
constexpr const char* kTche = "73825014000118";

}  // namespace

void CriaFaturamentoDemo(data::TDatabase& db) {
  Cadastros(db);
  int numeroPedido = 5100;
  auto carga = [&](const RomaneioDemo& r, std::vector<PedidoDemo> pedidos) {
    std::int64_t romaneio = Romaneio(db, r);
    std::vector<std::int64_t> chaves;
    int ordem = 0;
    for (PedidoDemo& p : pedidos) {
      p.empresa = r.empresa;
      p.numero = ++numeroPedido;
      p.diasAtras = r.diasAtras;
      chaves.push_back(Pedido(db, p, romaneio, ++ordem));
    }
    return std::pair{romaneio, chaves};
  };

  // Company 1: the truck loaded but the seal still to come.
  carga({1, 0, "IYQ7C35", "RS", nullptr, 0, 2, 12, 102, 2, "Aguardando lacre da inspeção."},
        {{0, 0, kSerra, "A", 0, 1, 0, {{"1002", 220, 54.90}, {"1003", 300, 24.80}}},
         {0, 0, kTche, "A", 0, 1, 0, {{"1003", 180, 25.40}}}});
  // Collected by the client: modality 9, the seal alone makes it ready.
  carga({1, 0, nullptr, nullptr, "LC-0045902", 9, 0, 0, 0, 1, "Cliente retira na plataforma."},
        {{0, 0, kEstrela, "A", 0, 1, 9, {{"1001", 35, 71.50}, {"1004", 40, 42.50}}}});
  // Closed for billing in the load billing detail without plate or seal.
  carga({1, 0, nullptr, nullptr, nullptr, 0, 1, 13, 101, 1, "Liberado pelo fechamento do frete.",
         "MSILVA"},
        {{0, 0, kBomPreco, "A", 0, 1, 0, {{"2001", 30, 178.80}}, "Entregar na doca 3."}});
  // Billed: invoices generated, their NF-e still to be sent.
  auto faturado =
      carga({1, 1, "IXT4B21", "RS", "LC-0045866", 0, 1, 11, 101, 1, "Faturado; aguardando NF-e."},
            {{0, 0, kSerra, "F", 0, 1, 0, {{"1001", 90, 69.90}}},
             {0, 0, kBomPreco, "F", 0, 1, 0, {{"1004", 120, 42.50}}}});
  // Authorised: every invoice printed.
  auto autorizado =
      carga({1, 1, "IYQ7C35", "RS", "LC-0045859", 1, 2, 12, 102, 3, "NF-e autorizadas."},
            {{0, 0, kTche, "F", 0, 1, 1, {{"1003", 240, 25.40}}}});
  // Cancelled: never listed.
  carga({1, 0, "IUB2D48", "RS", "LC-0045870", 0, 1, 13, 0, 1, "Carga cancelada.", nullptr, "C"},
        {{0, 0, kEstrela, "A", 0, 1, 0, {{"1002", 20, 55.90}}}});
  int numeroNota = 1500;
  for (std::int64_t pedido : faturado.second) Nota(db, pedido, faturado.first, numeroNota++, "G");
  for (std::int64_t pedido : autorizado.second)
    Nota(db, pedido, autorizado.first, numeroNota++, "I");

  // Company 4: a list of its own when the company is changed.
  carga({4, 0, "IXT4B21", "RS", "LC-0081220", 0, 1, 11, 101, 2, "Carga Caldrum."},
        {{0, 0, kSerra, "A", 0, 1, 0, {{"1001", 60, 70.10}}}});
  carga({4, 0, nullptr, nullptr, nullptr, 0, 0, 0, 0, 2, "Aguardando caminhão."},
        {{0, 0, kTche, "A", 0, 1, 0, {{"1003", 75, 25.10}}}});

  // Company 7 expedites order by order and builds its loads in the billing window.
  Exec(db,
       "UPDATE ZELTA_VEN.PARAMETROS SET EXPEDICAO_MANUAL_SIMPLIFICADA = 1, TIPO_NOME_CLIENTE = 'R',"
       " VERSAO_XML_NFE = '4.00', FRETE_PADRAO = '0' WHERE CODIGO_EMPRESA = 7");
  for (const auto& p : std::vector<PedidoDemo>{
           {7, 7001, kBomPreco, "A", 0, 0, 0, {{"1001", 50, 69.90}, {"1002", 80, 54.90}}},
           {7, 7002, kEstrela, "A", 0, 0, 0, {{"1003", 120, 25.90}}},
           {7, 7003, kSerra, "A", 1, 1, 0, {{"1004", 200, 42.50}}},
           {7, 7004, kTche, "A", 1, 1, 1, {{"2001", 20, 178.80}}}})
    Pedido(db, p, 0, 0);
  carga({7, 0, nullptr, nullptr, nullptr, 0, 0, 0, 0, 1, "Montado na expedição."},
        {{0, 0, kEstrela, "A", 0, 1, 0, {{"1002", 45, 55.90}}}});

  // Company 4 transmits its NF-e in process, through the kit.
  if (Scalar(db, "SELECT COUNT(*) FROM ZELTA_NFE.PARAMETROS WHERE CODIGO_EMPRESA = 4")
          .AsInteger() == 0)
    Exec(db, "INSERT INTO ZELTA_NFE.PARAMETROS (CODIGO_EMPRESA, MENSAGEIRO) VALUES (4, 'N')");
  // Its MDF-e events (a driver added) go to the plant's document-manager server, where it signs
  // in under its own CNPJ with the group's credentials; its NF-e still go through the kit.
  std::string servidor;
  for (const char* c : {"EDOC_HOST", "EDOC_PORTA", "EDOC_HTTPS", "EDOC_GRUPO", "EDOC_USUARIO",
                        "EDOC_SENHA", "EDOC_DELIMITADOR"})
    servidor += std::string(servidor.empty() ? "" : ", ") + c + " = (SELECT " + c +
                " FROM ZELTA_NFE.PARAMETROS WHERE CODIGO_EMPRESA = 1)";
  Exec(db, "UPDATE ZELTA_NFE.PARAMETROS SET " + servidor +
               " WHERE CODIGO_EMPRESA = 4 AND EDOC_HOST IS NULL");
  // The reasons its clerk picks from when the kit is switched to a contingency mode.
  Exec(db,
       "UPDATE ZELTA_NFE.PARAMETROS SET EDOC_MOTIVOS_CONTINGENCIA = :M"
       " WHERE CODIGO_EMPRESA = 4 AND EDOC_MOTIVOS_CONTINGENCIA IS NULL",
       {{"M", std::string("Falha de comunicação com a SEFAZ; Serviço da SEFAZ paralisado;"
                          " Problemas técnicos no emissor")}});
}

// Company 1's ready load whose two clients buy through Supplier Pay (the credit-analysis
// form 2), each order carrying the transaction the service pre-authorised.
void CriaCargaSupplierPayDemo(data::TDatabase& db) {
  Exec(db,
       "INSERT INTO ZELTA_FIN.TIPO_ANALISE_CREDITO (ID_TIPO_ANALISE_CREDITO, DESCRICAO)"
       " VALUES (2, 'Supplier Pay')");
  struct Financiado {
    const char* razao;
    const char* fantasia;
    const char* cnpj;
    const char* ie;
    const char* endereco;
    std::int64_t codigo;
  };
  // Two shops of Lajeado, their client rows as Bom Preço's (terms, region, limit) with names,
  // documents and addresses of their own.
  for (const Financiado& f :
       {Financiado{"Mercado Vale Verde Ltda", "VALE VERDE", "88601001000132", "0968801005",
                   "Rua Bento Gonçalves, 310", 8860001},
        Financiado{"Empório Carnes Nobres Ltda", "CARNES NOBRES", "88601002000187", "0968802001",
                   "Av. Benjamin Constant, 1122", 8860002}}) {
    // Keyed apart from the entity sequence, whose next values the fixtures after the demo take.
    const std::int64_t e = f.codigo;
    Exec(db,
         "INSERT INTO ZELTA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, FANTASIA,"
         " TIPO_PESSOA, CPF_CNPJ, ATIVA) VALUES (:E, :E, :N, :F, 'J', :D, 1)",
         {{"E", e},
          {"N", std::string(f.razao)},
          {"F", std::string(f.fantasia)},
          {"D", std::string(f.cnpj)}});
    data::TQuery modelo(&db);
    modelo.SetSQLText(
        "SELECT * FROM ZELTA_FIN.CLIENTE WHERE CODIGO_CLIENTE ="
        " (SELECT MIN(CODIGO_CLIENTE) FROM ZELTA_FIN.CLIENTE WHERE CGC = :C)");
    modelo.ParamByName("C")->SetAsString(kBomPreco);
    modelo.Open();
    CopiaLinhas(db, "ZELTA_FIN.CLIENTE", modelo, {},
                {{"CODIGO_CLIENTE", rtl::Variant(f.codigo)},
                 {"ID_ENTIDADE", rtl::Variant(e)},
                 {"RAZAO_SOCIAL", rtl::Variant(f.razao)},
                 {"NOME_FANTAZIA", rtl::Variant(f.fantasia)},
                 {"CGC", rtl::Variant(f.cnpj)},
                 {"INSCRICAO_ESTADUAL", rtl::Variant(f.ie)},
                 {"ENDERECO", rtl::Variant(f.endereco)},
                 {"FORMA_ANALISE_CREDITO", rtl::Variant(2)}});
  }
  // Ten days back, clear of the days whose lists the billing window's checks count; loaded on
  // the small truck, its seal typed and closed for billing.
  const int dias = 10;
  const std::int64_t romaneio =
      Romaneio(db, {1, dias, "IUB2D48", "RS", "LC-0045911", 0, 1, 13, 101, 1,
                    "Supplier Pay: faturar e enviar.", "MSILVA"});
  int ordem = 0;
  for (const auto& [numero, cnpj, itens] :
       {std::tuple{5191, "88601001000132", std::vector<ItemDemo>{{"2001", 25, 178.80}}},
        std::tuple{5192, "88601002000187", std::vector<ItemDemo>{{"2001", 15, 178.80}}}}) {
    // Keyed far above the order sequence, whose next values the fixtures after the demo take.
    ++ordem;
    const std::int64_t pedido =
        Pedido(db, {1, numero, cnpj, "A", dias, 1, 0, itens}, romaneio, ordem, 88600100 + ordem);
    Exec(db,
         "UPDATE ZELTA_VEN.PEDIDO SET SUPPLIER_CODIGO_TRANSACAO = :T WHERE SEQUENCIAL_PEDIDO = :P",
         {{"T", "SP-2026-" + std::to_string(numero)}, {"P", pedido}});
  }
}

// Company 4 transmits in process: one load billed as the billing run bills it, its invoice's NF-e
// in typing, to send through the kit.
void CriaCargaFaturadaNativaDemo(data::TDatabase& db) {
  // The company issues NF-e (layout 4.00), through the kit.
  Exec(db,
       "UPDATE ZELTA_VEN.PARAMETROS SET UTILIZA_NFE = 1, VERSAO_XML_NFE = NVL(VERSAO_XML_NFE,"
       " '4.00') WHERE CODIGO_EMPRESA = 4");
  // An NF-e names its emitter's address and state registration.
  Exec(db,
       "UPDATE ZELTA_FIS.EMPRESA SET ENDERECO = 'Rodovia BR-386, km 342', NUMERO = '850',"
       " BAIRRO = 'Distrito Industrial', CEP = '95900000', INSCRICAO_ESTADUAL = '0960123458'"
       " WHERE CODIGO_EMPRESA = 4 AND ENDERECO IS NULL");
  // Three days ago: outside the billing list's default period and the day's invoices.
  const int dias = 3;
  const std::int64_t romaneio = Romaneio(db, {4, dias, "IYQ7C35", "RS", "LC-0081307", 0, 1, 12, 102,
                                              2, "Faturado; NF-e a enviar pelo kit.", "MSILVA"});
  const std::int64_t pedido =
      Pedido(db, {4, 5401, kBomPreco, "A", dias, 1, 0, {{"1001", 40, 70.10}}}, romaneio, 1);
  const rtl::TDateTime dia = rtl::DateOf(db.Now()) - dias;
  DadosNota d;
  d.pedido = pedido;
  d.romaneio = romaneio;
  d.data = dia;
  EmiteNota(db, d, ItensAFaturar(db, pedido));
  Exec(db,
       "UPDATE ZELTA_VEN.PEDIDO SET SITUACAO = 'F', DATA_FATURAMENTO = :D"
       " WHERE SEQUENCIAL_PEDIDO = :P",
       {{"P", pedido}, {"D", dia}});
  Exec(db, "UPDATE ZELTA_VEN.ROMANEIO SET DATA_FATURAMENTO = :D WHERE SEQUENCIAL_ROMANEIO = :R",
       {{"D", dia}, {"R", romaneio}});
}

std::int64_t CriaCargaRetiraDemo(data::TDatabase& db, int empresa, int numeroPedido,
                                 const char* lacre) {
  const std::int64_t romaneio = Romaneio(
      db, {empresa, 0, nullptr, nullptr, lacre, 9, 0, 0, 0, 1, "Cliente retira na plataforma."});
  // Keyed far above the order sequence, whose next values the fixtures after the demo take.
  Pedido(
      db,
      {empresa, numeroPedido, kEstrela, "A", 0, 1, 9, {{"1001", 35, 71.50}, {"1004", 40, 42.50}}},
      romaneio, 1, empresa * 1000000LL + numeroPedido);
  return romaneio;
}

}  // namespace hostdb
