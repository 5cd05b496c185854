#include "hostdb/DemoRomaneios.h"

#include <string>
#include <vector>

#include "hostdb/Sql.h"
#include "platform/data/DBTables.h"

namespace hostdb {

namespace {

constexpr int kEmpresa = 1;

rtl::Variant Texto(const char* s) {
  return s ? rtl::Variant(s) : rtl::Variant();
}

long long Chave(data::TDatabase& db, const std::string& sql, Binds binds) {
  return static_cast<long long>(Scalar(db, sql, binds).AsInteger());
}

void Cadastros(data::TDatabase& db) {
  Exec(db,
       "UPDATE ZELTA_VEN.PARAMETROS SET UTILIZA_MONITORAMENTO_VIAGEM = 1, LAYOUT_INTEGRACAO = 'R',"
       " INTEGRA_SAFE_TRACE = 1, FRETE_PADRAO = 0, PEDIDO_TROCA_ROMANEIO = 0"
       " WHERE CODIGO_EMPRESA = :E",
       {{"E", kEmpresa}});
  for (const char* usuario : {"MSILVA", "RSOUZA"})
    Exec(db,
         "INSERT INTO ZELTA_VEN.PERMISSAO_CANCELAR_ROMANEIO (CODIGO_EMPRESA, USUARIO)"
         " VALUES (:E, :U)",
         {{"E", kEmpresa}, {"U", usuario}});
  const char* motivos[] = {"Carga desmarcada pelo cliente", "Veículo indisponível",
                           "Romaneio gerado em duplicidade",
                           "Pedidos transferidos para outro romaneio"};
  int id = 0;
  for (const char* m : motivos)
    Exec(db,
         "INSERT INTO ZELTA_VEN.MOTIVO_CANCELAMENTO_ROMANEIO (ID_MOTIVO_CANCELAMENTO, DESCRICAO)"
         " VALUES (:I, :D)",
         {{"I", ++id}, {"D", m}});
  id = 0;
  for (const char* m :
       {"Pedido cancelado pelo cliente", "Falta de produto", "Reprogramação da entrega"})
    Exec(db,
         "INSERT INTO ZELTA_VEN.MOTIVO_REMOCAO_ROM_PEDIDO (ID_MOTIVO_REMOCAO_ROM_PEDIDO, DESCRICAO)"
         " VALUES (:I, :D)",
         {{"I", ++id}, {"D", m}});
  struct Setor {
    const char* codigo;
    const char* descricao;
  };
  id = 0;
  for (Setor s : {Setor{"01", "Vale do Taquari"}, Setor{"02", "Serra Gaúcha"},
                  Setor{"03", "Região Metropolitana"}, Setor{"04", "Litoral Norte"}})
    Exec(db,
         "INSERT INTO ZELTA_VEN.SETOR_ENTREGA (ID_SETOR_ENTREGA, CODIGO_SETOR_ENTREGA, DESCRICAO,"
         " ATIVO) VALUES (ZELTA_VEN.SQ_SETOR_ENTREGA.NEXTVAL, :C, :D, 1)",
         {{"C", s.codigo}, {"D", s.descricao}});
  struct Janela {
    const char* descricao;
    int ativa;
  };
  for (Janela j : {Janela{"Manhã (06h às 12h)", 1}, Janela{"Tarde (13h às 18h)", 1},
                   Janela{"Noturna (desativada)", 0}})
    Exec(db,
         "INSERT INTO ZELTA_VEN.JANELA_ENTREGA (ID_JANELA_ENTREGA, DESCRICAO, ATIVO)"
         " VALUES (ZELTA_VEN.SQ_JANELA_ENTREGA.NEXTVAL, :D, :A)",
         {{"D", j.descricao}, {"A", j.ativa}});
  struct Modalidade {
    int codigo;
    const char* descricao;
  };
  for (Modalidade m : {Modalidade{0, "Contratação do Frete por conta do Remetente (CIF)"},
                       Modalidade{1, "Contratação do Frete por conta do Destinatário (FOB)"},
                       Modalidade{2, "Contratação do Frete por conta de Terceiros"},
                       Modalidade{3, "Transporte Próprio por conta do Remetente"},
                       Modalidade{4, "Transporte Próprio por conta do Destinatário"},
                       Modalidade{9, "Sem Ocorrência de Transporte"}})
    Exec(db,
         "INSERT INTO ZELTA_FIS.MODALIDADE_FRETE_NFE (CODIGO_MODALIDADE_FRETE, DESCRICAO)"
         " VALUES (:C, :D)",
         {{"C", m.codigo}, {"D", m.descricao}});
  Exec(db,
       "INSERT INTO ZELTA_FRO.EQUIPAMENTO (CODIGO_EQUIPAMENTO, DESCRICAO, NUMERO_PLACA, CAPACIDADE_CARGA,"
       " CAPACIDADE_M3) VALUES (1, 'CAMINHAO BAU FRIGORIFICO', 'IXT4B21', 12000, 45)");
  Exec(db,
       "INSERT INTO ZELTA_FRO.EQUIPAMENTO (CODIGO_EQUIPAMENTO, DESCRICAO, NUMERO_PLACA, CAPACIDADE_CARGA,"
       " CAPACIDADE_M3) VALUES (2, 'TRUCK REFRIGERADO', 'JBA7C34', 8000, 30)");
  Exec(db,
       "UPDATE ZELTA_VEN.TRANSPORTADORA SET CAPACIDADE_CARGA = 14000, CAPACIDADE_M3 = 52,"
       " UTILIZA_SISTEMA_MONITORAMENTO = 1 WHERE SEQUENCIAL_TRANSPORTADORA = 1");
  Exec(db, "UPDATE ZELTA_FIN.REPRESENTANTE SET COMPOSICAO = 'S' WHERE CODIGO_REPRESENTANTE = 1");
  Exec(db, "UPDATE ZELTA_VEN.CATEGORIA_PEDIDO SET OPERACAO = 'V' WHERE OPERACAO IS NULL");
}

// The clients of the demo in their delivery sectors and windows, and two more.
void Clientes(data::TDatabase& db) {
  struct Novo {
    const char* razao;
    const char* fantasia;
    const char* cnpj;
    const char* endereco;
    const char* bairro;
    const char* cidade;
    const char* cep;
  };
  for (Novo c : {Novo{"Mercado Boa Vista Ltda", "Boa Vista", "84267319000178", "Rua Lajeado, 1210",
                      "Languiru", "Teutônia", "95890000"},
                 Novo{"Churrascaria Chama Gaúcha Ltda", "Chama Gaúcha", "91738462000166",
                      "Av. Guilherme Schell, 5340", "Centro", "Canoas", "92310000"}}) {
    long long entidade = NextVal(db, "ZELTA_VEN.SQ_ENTIDADE");
    Exec(db,
         "INSERT INTO ZELTA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, TIPO_PESSOA,"
         " CPF_CNPJ, ATIVA, ENDERECO, BAIRRO, CIDADE, UF, CEP)"
         " VALUES (:ID, :ID, :NOME, 'J', :DOC, 1, :END, :BAIRRO, :CIDADE, 'RS', :CEP)",
         {{"ID", entidade},
          {"NOME", c.razao},
          {"DOC", c.cnpj},
          {"END", c.endereco},
          {"BAIRRO", c.bairro},
          {"CIDADE", c.cidade},
          {"CEP", c.cep}});
    Exec(db,
         "INSERT INTO ZELTA_FIN.CLIENTE (CODIGO_CLIENTE, ID_ENTIDADE, RAZAO_SOCIAL, NOME_FANTAZIA,"
         " CGC, ENDERECO, BAIRRO, CIDADE, UF, CEP, ATIVO, TIPO_PESSOA)"
         " VALUES (:ID, :ID, :RAZAO, :FANTASIA, :DOC, :END, :BAIRRO, :CIDADE, 'RS', :CEP, 1, 'J')",
         {{"ID", entidade},
          {"RAZAO", c.razao},
          {"FANTASIA", c.fantasia},
          {"DOC", c.cnpj},
          {"END", c.endereco},
          {"BAIRRO", c.bairro},
          {"CIDADE", c.cidade},
          {"CEP", c.cep}});
  }
  // The entities of the first clients carry their addresses too (the planning lists show them).
  Exec(db,
       "UPDATE ZELTA_VEN.ENTIDADE SET CEP = (SELECT C.CEP FROM ZELTA_FIN.CLIENTE C"
       " WHERE C.ID_ENTIDADE = ENTIDADE.ID_ENTIDADE), CIDADE = (SELECT C.CIDADE FROM"
       " ZELTA_FIN.CLIENTE C WHERE C.ID_ENTIDADE = ENTIDADE.ID_ENTIDADE), BAIRRO = (SELECT"
       " C.BAIRRO FROM ZELTA_FIN.CLIENTE C WHERE C.ID_ENTIDADE = ENTIDADE.ID_ENTIDADE)"
       " WHERE CIDADE IS NULL AND EXISTS (SELECT 1 FROM ZELTA_FIN.CLIENTE C"
       " WHERE C.ID_ENTIDADE = ENTIDADE.ID_ENTIDADE)");
  struct Lugar {
    const char* fantasia;
    const char* setor;  // code, nullptr for none
    int janela;
    const char* horario;
  };
  for (Lugar l : {Lugar{"Bom Preço", "01", 1, "07:00 às 11:00"},
                  Lugar{"Açougue Estrela", "01", 2, "14:00 às 17:00"},
                  Lugar{"Serra Carnes", "02", 2, "13:00 às 18:00"},
                  Lugar{"Tchê Costela", "03", 1, "08:00 às 10:30"},
                  Lugar{"Chama Gaúcha", "03", 2, "15:00 às 17:30"},
                  Lugar{"Boa Vista", nullptr, 1, "06:30 às 09:00"}})
    Exec(db,
         "UPDATE ZELTA_FIN.CLIENTE SET HORARIO_RECEBIMENTO = :H, ID_JANELA_ENTREGA = :J,"
         " ID_SETOR_ENTREGA = (SELECT S.ID_SETOR_ENTREGA FROM ZELTA_VEN.SETOR_ENTREGA S"
         " WHERE S.CODIGO_SETOR_ENTREGA = :S) WHERE NOME_FANTAZIA = :F",
         {{"H", l.horario}, {"J", l.janela}, {"S", Texto(l.setor)}, {"F", l.fantasia}});
}

// Products as the planning weighs them: sold by the kilo, and hamburgers sold by the unit, 12 to
// the box whose weights the material's box product carries.
void Produtos(data::TDatabase& db) {
  Exec(db,
       "UPDATE ZELTA_VEN.PRODUTO SET QUANTIDADE_CAIXA = 1, QUANTIDADE_EMBALAGEM = 1,"
       " VOLUME = 0.0025, CODIGO_UNIDADE_PESO = DECODE(UNIDADE, 'KG', 'KG', NULL)"
       " WHERE QUANTIDADE_CAIXA IS NULL");
  struct Produto {
    const char* codigo;
    const char* descricao;
    const char* unidade;
    double liquido, bruto;
    int caixa;
  };
  for (Produto p : {Produto{"3000", "HAMBURGUER BOVINO 180G - CAIXA 12 UN", "CX", 2.16, 2.4, 1},
                    Produto{"3001", "HAMBURGUER BOVINO 180G", "UN", 0.18, 0.2, 12}}) {
    long long chave = NextVal(db, "ZELTA_VEN.SQ_PRODUTO");
    Exec(db,
         "INSERT INTO ZELTA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, UNIDADE,"
         " CODIGO_MATERIAL, NCM, PESO_LIQUIDO, PESO_BRUTO, ATIVO, DESCRICAO_FATURAMENTO,"
         " CODIGO_UNIDADE_MEDIDA, QUANTIDADE_CAIXA, QUANTIDADE_EMBALAGEM, VOLUME)"
         " VALUES (:ID, :CODIGO, :DESCRICAO, :UNIDADE, 3000, '16025000', :LIQ, :BRUTO, 1,"
         " :DESCRICAO, :UNIDADE, :CAIXA, 1, 0.004)",
         {{"ID", chave},
          {"CODIGO", p.codigo},
          {"DESCRICAO", p.descricao},
          {"UNIDADE", p.unidade},
          {"LIQ", p.liquido},
          {"BRUTO", p.bruto},
          {"CAIXA", p.caixa}});
  }
}

struct Item {
  const char* produto;  // product code
  const char* tipo;     // 'P' kilos, 'U' units
  double quantidade;
  double preco;
};

struct Pedido {
  const char* cliente;  // trade name
  int fechado;
  const char* sintegra;  // registration situation, nullptr for none
  std::vector<Item> itens;
};

long long CriaPedido(data::TDatabase& db, const Pedido& p, rtl::TDateTime hoje, int& numero) {
  long long chave = NextVal(db, "ZELTA_VEN.SQ_PEDIDO");
  double total = 0;
  for (const Item& i : p.itens) total += i.quantidade * i.preco;
  Exec(db,
       "INSERT INTO ZELTA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, NUMERO_PEDIDO,"
       " DATA_EMISSAO, CODIGO_CLIENTE, SITUACAO, SEQUENCIAL_CATEGORIA_PEDIDO, ORDEM_CARREGAMENTO,"
       " LOCAL_EXPEDICAO, DATA_ENTREGA, DATA_EMBARQUE, VALOR_TOTAL, USUARIO_INCLUSAO,"
       " USUARIO_DIGITACAO, ID_ESPECIE_COBRANCA, CODIGO_REPRESENTANTE, FECHADO,"
       " SITUACAO_SINTEGRA, CODIGO_MODALIDADE_FRETE, TIPO_FRETE)"
       " VALUES (:ID, :EMPRESA, :NUMERO, :EMISSAO,"
       " (SELECT MAX(CODIGO_CLIENTE) FROM ZELTA_FIN.CLIENTE WHERE NOME_FANTAZIA = :CLIENTE),"
       " 'A', 1, 0, 'L', :ENTREGA, :ENTREGA, :TOTAL, 'MSILVA', 'MSILVA', 1, 1, :FECHADO,"
       " :SINTEGRA, 0, 'C')",
       {{"ID", chave},
        {"EMPRESA", kEmpresa},
        {"NUMERO", ++numero},
        {"EMISSAO", hoje - 1},
        {"CLIENTE", p.cliente},
        {"ENTREGA", hoje},
        {"TOTAL", total},
        {"FECHADO", p.fechado},
        {"SINTEGRA", Texto(p.sintegra)}});
  for (const Item& i : p.itens)
    Exec(db,
         "INSERT INTO ZELTA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO,"
         " SEQUENCIAL_PRODUTO, TIPO_UNIDADE_MEDIDA, QUANTIDADE, QUANTIDADE_FATURAR,"
         " QUANTIDADE_PESO, QUANTIDADE_EXPEDIDO, VALOR_UNITARIO, VALOR_TOTAL, EXPEDIDO,"
         " MODO_EMBARQUE)"
         " VALUES (ZELTA_VEN.SQ_ITEM_PEDIDO.NEXTVAL, :PEDIDO,"
         " (SELECT MAX(SEQUENCIAL_PRODUTO) FROM ZELTA_VEN.PRODUTO WHERE CODIGO_PRODUTO = :P),"
         " :TIPO, :Q, :Q, 0, 0, :PRECO, :TOTAL, 0, 'B')",
         {{"PEDIDO", chave},
          {"P", i.produto},
          {"TIPO", i.tipo},
          {"Q", i.quantidade},
          {"PRECO", i.preco},
          {"TOTAL", i.quantidade * i.preco}});
  return chave;
}

struct Romaneio {
  const char* observacoes;
  const char* setor;  // code
  int liberado;
  int veiculo;  // 0 for none
  const char* placa;
  const char* situacao;
};

long long CriaRomaneio(data::TDatabase& db, const Romaneio& r, rtl::TDateTime quando) {
  long long chave = NextVal(db, "ZELTA_VEN.SQ_ROMANEIO");
  Exec(db,
       "INSERT INTO ZELTA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA, DATA, DATA_SAIDA,"
       " SITUACAO, TRANSBORDO_CARGA, PLACA_VEICULO, CODIGO_VEICULO, SEQUENCIAL_TRANSPORTADORA,"
       " TIPO_TRANSPORTE, CODIGO_MODALIDADE_FRETE, VALOR_FRETE, LOCAL_EXPEDICAO, LIBERADO,"
       " EXPEDIDO, OBSERVACOES, USUARIO_INCLUSAO, DATA_INCLUSAO, ID_SETOR_ENTREGA, FRETE,"
       " EXPORTACAO, POSSUI_ROMANEIO_TRANSBORDO)"
       " VALUES (:ID, :EMPRESA, :DATA, :SAIDA, :SITUACAO, 0, :PLACA, :VEICULO, :TRANSP, 'PR', 0, 0,"
       " 'L', :LIBERADO, 0, :OBS, 'RSOUZA', :DATA,"
       " (SELECT S.ID_SETOR_ENTREGA FROM ZELTA_VEN.SETOR_ENTREGA S"
       "   WHERE S.CODIGO_SETOR_ENTREGA = :SETOR), 'E', 0, 0)",
       {{"ID", chave},
        {"EMPRESA", kEmpresa},
        {"DATA", quando},
        {"SAIDA", rtl::DateOf(quando)},
        {"SITUACAO", r.situacao},
        {"PLACA", Texto(r.placa)},
        {"VEICULO", r.veiculo ? rtl::Variant(r.veiculo) : rtl::Variant()},
        {"TRANSP", r.veiculo ? rtl::Variant(1) : rtl::Variant()},
        {"LIBERADO", r.liberado},
        {"OBS", r.observacoes},
        {"SETOR", Texto(r.setor)}});
  return chave;
}

void NoRomaneio(data::TDatabase& db, long long pedido, long long romaneio, int ordem,
                rtl::TDateTime quando) {
  Exec(db,
       "UPDATE ZELTA_VEN.PEDIDO SET SEQUENCIAL_ROMANEIO = :R, ORDEM_CARREGAMENTO = :O,"
       " USUARIO_INCLUSAO_ROMANEIO = 'RSOUZA', DATA_INCLUSAO_ROMANEIO = :D"
       " WHERE SEQUENCIAL_PEDIDO = :P",
       {{"R", romaneio}, {"O", ordem}, {"D", quando}, {"P", pedido}});
}

// The order billed on the manifest: its invoice, the order in situation 'F'.
void Fatura(data::TDatabase& db, long long pedido, long long romaneio, int numero,
            rtl::TDateTime quando) {
  Exec(db, "UPDATE ZELTA_VEN.PEDIDO SET SITUACAO = 'F' WHERE SEQUENCIAL_PEDIDO = :P",
       {{"P", pedido}});
  Exec(db,
       "INSERT INTO ZELTA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, NOTA_SAIDA,"
       " SITUACAO, SEQUENCIAL_PEDIDO, CODIGO_CLIENTE, SEQUENCIAL_ROMANEIO, DATA_SAIDA,"
       " DATA_EMISSAO, VALOR_TOTAL, TOTAL_PRODUTOS, SEQUENCIAL_CATEGORIA_PEDIDO, SERIE, ESPECIE)"
       " SELECT ZELTA_MAT.SQ_NOTA_SAIDA.NEXTVAL, P.CODIGO_EMPRESA, :N, 'F', P.SEQUENCIAL_PEDIDO,"
       " P.CODIGO_CLIENTE, :R, :D, :D, P.VALOR_TOTAL, P.VALOR_TOTAL, 1, '1', 'NF'"
       " FROM ZELTA_VEN.PEDIDO P WHERE P.SEQUENCIAL_PEDIDO = :P",
       {{"N", numero}, {"R", romaneio}, {"D", quando}, {"P", pedido}});
}

// What the order picker shows besides: the clients' cities in their delivery sectors, holidays
// there (one two days ahead), five delivery days, and a billed order back for redelivery.
void Montagem(data::TDatabase& db, rtl::TDateTime hoje, long long faturado, int& numero) {
  struct Cidade {
    long long id;
    const char* nome;
    const char* setor;
    int ordem;
  };
  for (Cidade c : {Cidade{4311403, "Lajeado", "01", 1}, Cidade{4321451, "Teutônia", "01", 2},
                   Cidade{4305108, "Caxias do Sul", "02", 1}, Cidade{4304606, "Canoas", "03", 1}}) {
    if (Chave(db, "SELECT COUNT(*) FROM ZELTA_FIN.CIDADE WHERE ID_CIDADE = :I", {{"I", c.id}}) == 0)
      Exec(db,
           "INSERT INTO ZELTA_FIN.CIDADE (ID_CIDADE, CODIGO, DESCRICAO, UF)"
           " VALUES (:I, :I, :N, 'RS')",
           {{"I", c.id}, {"N", c.nome}});
    Exec(db, "UPDATE ZELTA_FIN.CLIENTE SET CODIGO_CIDADE = :I WHERE CIDADE = :N",
         {{"I", c.id}, {"N", c.nome}});
    Exec(db,
         "INSERT INTO ZELTA_VEN.SETOR_ENTREGA_CIDADE (ID_SETOR_ENTREGA, ID_CIDADE, ORDEM)"
         " SELECT S.ID_SETOR_ENTREGA, :I, :O FROM ZELTA_VEN.SETOR_ENTREGA S"
         " WHERE S.CODIGO_SETOR_ENTREGA = :S",
         {{"I", c.id}, {"O", c.ordem}, {"S", c.setor}});
    Exec(db,
         "INSERT INTO ZELTA_VEN.FERIADO_CIDADE (ID_FERIADO_CIDADE, CODIGO_CIDADE, DATA, DESCRICAO)"
         " VALUES (ZELTA_VEN.SQ_FERIADO_CIDADE.NEXTVAL, :I, :D, 'Natal')",
         {{"I", c.id}, {"D", rtl::EncodeDate(2000, 12, 25)}});
  }
  Exec(db,
       "INSERT INTO ZELTA_VEN.FERIADO_CIDADE (ID_FERIADO_CIDADE, CODIGO_CIDADE, DATA, DESCRICAO)"
       " VALUES (ZELTA_VEN.SQ_FERIADO_CIDADE.NEXTVAL, 4311403, :D, 'Aniversário de Lajeado')",
       {{"D", hoje + 2}});
  Exec(db, "UPDATE ZELTA_VEN.PARAMETROS SET DIAS_MAXIMO_ENTREGA = 5"
           " WHERE DIAS_MAXIMO_ENTREGA IS NULL");
  long long volta =
      CriaPedido(db, {"Boa Vista", 1, nullptr, {{"1001", "P", 25, 71.5}}}, hoje, numero);
  NoRomaneio(db, volta, faturado, 3, hoje + 7.5 / 24);
  Fatura(db, volta, faturado, 4103, hoje + 7.5 / 24);
  Exec(db,
       "INSERT INTO ZELTA_VEN.BOLETIM_OCORRENCIA_DEV (ID_BOLETIM_OCORRENCIA_DEV, CODIGO_EMPRESA,"
       " SEQUENCIAL_PEDIDO, OPERACAO, DATA)"
       " SELECT ZELTA_VEN.SQ_BOLETIM_OCORRENCIA_DEV.NEXTVAL, P.CODIGO_EMPRESA, P.SEQUENCIAL_PEDIDO,"
       " 'R', :D FROM ZELTA_VEN.PEDIDO P WHERE P.SEQUENCIAL_PEDIDO = :P",
       {{"D", hoje + 0.5}, {"P", volta}});
}

}  // namespace

void CriaRomaneiosDemo(data::TDatabase& db) {
  Cadastros(db);
  Clientes(db);
  Produtos(db);
  const rtl::TDateTime hoje = rtl::DateOf(db.Now());
  int numero = Chave(db,
                     "SELECT NVL(MAX(NUMERO_PEDIDO), 5000) FROM ZELTA_VEN.PEDIDO"
                     " WHERE NUMERO_PEDIDO < 70000",
                     {});

  // Closed orders waiting for today's loads, in every sector, one without a sector, one held
  // at the tax authority's registry and one still open for entry.
  const Pedido abertos[] = {
      {"Bom Preço", 1, nullptr, {{"1001", "P", 60, 69.9}, {"1003", "P", 45, 25.4}}},
      {"Açougue Estrela", 1, nullptr, {{"1004", "P", 30, 44.5}, {"3001", "U", 25, 3.9}}},
      {"Serra Carnes", 1, nullptr, {{"1002", "P", 120, 54.9}, {"2001", "U", 20, 178.8}}},
      {"Serra Carnes", 1, nullptr, {{"1003", "P", 200, 24.8}}},
      {"Tchê Costela", 1, nullptr, {{"1003", "P", 80, 25.4}, {"1001", "P", 25, 71.5}}},
      {"Chama Gaúcha", 1, "N", {{"1001", "P", 40, 70.0}}},
      {"Boa Vista", 1, nullptr, {{"2001", "U", 10, 178.8}, {"1004", "P", 18, 44.5}}},
      {"Bom Preço", 0, nullptr, {{"1002", "P", 35, 54.9}}},
  };
  for (const Pedido& p : abertos) CriaPedido(db, p, hoje, numero);

  // Today's manifests, one of each kind the list colours.
  const rtl::TDateTime manha = hoje + 7.5 / 24;
  long long montagem =
      CriaRomaneio(db, {"01 - Vale do Taquari", "01", 0, 1, "IXT4B21", "A"}, manha);
  NoRomaneio(db, CriaPedido(db, {"Bom Preço", 1, nullptr, {{"1004", "P", 50, 44.5}}}, hoje, numero),
             montagem, 1, manha);
  NoRomaneio(
      db,
      CriaPedido(db,
                 {"Açougue Estrela", 1, nullptr, {{"1001", "P", 20, 71.5}, {"3001", "U", 25, 3.9}}},
                 hoje, numero),
      montagem, 2, manha);
  long long liberado = CriaRomaneio(db, {"02 - Serra Gaúcha", "02", 1, 2, "JBA7C34", "A"}, manha);
  NoRomaneio(db,
             CriaPedido(db, {"Serra Carnes", 1, nullptr, {{"1003", "P", 300, 24.8}}}, hoje, numero),
             liberado, 1, manha);
  CriaRomaneio(db, {"03 - Região Metropolitana", "03", 1, 0, nullptr, "A"}, manha);
  long long faturado =
      CriaRomaneio(db, {"Entrega antecipada Tchê Costela", "03", 1, 1, "IXT4B21", "A"}, manha);
  long long vendido =
      CriaPedido(db, {"Tchê Costela", 1, nullptr, {{"1001", "P", 30, 71.5}}}, hoje, numero);
  NoRomaneio(db, vendido, faturado, 1, manha);
  Fatura(db, vendido, faturado, 4101, manha);
  // An order billed on that manifest and delivered again on another one.
  long long devolvido =
      CriaPedido(db, {"Tchê Costela", 1, nullptr, {{"1003", "P", 40, 25.4}}}, hoje, numero);
  NoRomaneio(db, devolvido, faturado, 2, manha);
  Fatura(db, devolvido, faturado, 4102, manha);
  long long reentrega =
      CriaRomaneio(db, {"Reentrega - Tchê Costela", "03", 1, 2, "JBA7C34", "A"}, hoje + 0.5);
  NoRomaneio(db, devolvido, reentrega, 1, hoje + 0.5);
  Exec(db, "UPDATE ZELTA_VEN.PEDIDO SET REENTREGA = 1 WHERE SEQUENCIAL_PEDIDO = :P",
       {{"P", devolvido}});
  Exec(db,
       "INSERT INTO ZELTA_VEN.CONTROLE_PEDIDO_ENTREGAS (ID_CONTROLE_PEDIDO_ENTREGAS,"
       " SEQUENCIAL_PEDIDO, SEQUENCIAL_ROMANEIO, SEQUENCIAL_ROMANEIO_REENTREGA, SITUACAO, DATA)"
       " VALUES (ZELTA_VEN.SQ_CONTROLE_PEDIDO_ENTREGAS.NEXTVAL, :P, :R, :N, 'F', :D)",
       {{"P", devolvido}, {"R", faturado}, {"N", reentrega}, {"D", hoje + 0.5}});
  Exec(db,
       "UPDATE ZELTA_VEN.ROMANEIO SET STATUS_MONITORAMENTO = 'A' WHERE SEQUENCIAL_ROMANEIO = :R",
       {{"R", faturado}});
  Exec(db,
       "INSERT INTO ZELTA_VEN.SAFETRACE (ID_SAFETRACE, SEQUENCIAL_ROMANEIO, SITUACAO)"
       " VALUES (1, :R, 'E')",
       {{"R", faturado}});
  Montagem(db, hoje, faturado, numero);
  long long cancelado =
      CriaRomaneio(db, {"Carga do Litoral desmarcada", "04", 0, 0, nullptr, "C"}, manha);
  Exec(db,
       "UPDATE ZELTA_VEN.ROMANEIO SET USUARIO_CANCELAMENTO = 'RSOUZA', DATA_CANCELAMENTO = :D,"
       " ID_MOTIVO_CANCELAMENTO = 1 WHERE SEQUENCIAL_ROMANEIO = :R",
       {{"D", hoje + 8.0 / 24}, {"R", cancelado}});
}

}  // namespace hostdb
