#include "hostdb/demo/billing/DemoRomaneios.h"

#include <string>
#include <vector>

#include "hostdb/demo/billing/DemoNotas.h"
#include "hostdb/standins/Sql.h"
#include "platform/data/DBTables.h"
#include "platform/rtl/Scrambler.h"

namespace hostdb {

namespace {

constexpr int kEmpresa = 1;

rtl::Variant Texto(const char* s) {
  return s ? rtl::Variant(s) : rtl::Variant();
}

long long Chave(data::TDatabase& db, const std::string& sql, Binds binds) {
  return static_cast<long long>(Scalar(db, sql, binds).AsInteger());
}

// The trip-monitoring service of the demo: a program of the test tree plays it on this
// workstation (README); its password is its own, kept scrambled as the other secrets are.
constexpr const char* kServicoMonitoramento = "http://127.0.0.1:18091/SiviraFullWebService.asmx";

void Cadastros(data::TDatabase& db, const std::string& senha) {
  Exec(db,
       "UPDATE ZELTA_VEN.PARAMETROS SET UTILIZA_MONITORAMENTO_VIAGEM = 1, LAYOUT_INTEGRACAO = 'R',"
       " INTEGRA_SAFE_TRACE = 1, FRETE_PADRAO = 0, PEDIDO_TROCA_ROMANEIO = 0,"
       " WEB_SERVICE_URL = :URL, WEB_SERVICE_USUARIO = 'valetaquari', WEB_SERVICE_SENHA = :SENHA,"
       " CODIGO_CANCELAMENTO = '1', TIPO_MONITORAMENTO = 'REFRIGERADO', TEMPERATURA_MINIMA = 0,"
       " TEMPERATURA_MAXIMA = 7 WHERE CODIGO_EMPRESA = :E",
       {{"E", kEmpresa}, {"URL", kServicoMonitoramento}, {"SENHA", rtl::StoredSecret(senha)}});
  // The trip leaves from the company's city, found by its postal code.
  if (Chave(db, "SELECT COUNT(*) FROM ZELTA.CIDADE WHERE ID_CIDADE = 4311403", {}) == 0)
    Exec(db,
         "INSERT INTO ZELTA.CIDADE (ID_CIDADE, NOME, UF, CODIGO_IBGE, LATITUDE, LONGITUDE)"
         " VALUES (4311403, 'Lajeado', 'RS', '4311403', '-29.4669', '-51.9614')");
  Exec(db,
       "INSERT INTO ZELTA.CEP (CEP, ID_CIDADE) SELECT E.CEP, 4311403 FROM ZELTA_FIS.EMPRESA E"
       " WHERE E.CODIGO_EMPRESA = :E AND E.CEP IS NOT NULL"
       "   AND NOT EXISTS (SELECT 1 FROM ZELTA.CEP C WHERE C.CEP = E.CEP)",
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
       "INSERT INTO ZELTA_FRO.EQUIPAMENTO (CODIGO_EQUIPAMENTO, DESCRICAO, NUMERO_PLACA, UF_PLACA,"
       " ATIVO_INATIVO, CAPACIDADE_CARGA, CAPACIDADE_M3)"
       " VALUES (1, 'CAMINHAO BAU FRIGORIFICO', 'IXT4B21', 'RS', 'A', 12000, 45)");
  Exec(db,
       "INSERT INTO ZELTA_FRO.EQUIPAMENTO (CODIGO_EQUIPAMENTO, DESCRICAO, NUMERO_PLACA, UF_PLACA,"
       " ATIVO_INATIVO, CAPACIDADE_CARGA, CAPACIDADE_M3)"
       " VALUES (2, 'TRUCK REFRIGERADO', 'JBA7C34', 'RS', 'A', 8000, 30)");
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
  int regiao;  // sales region, 0 for none
};

long long CriaRomaneio(data::TDatabase& db, const Romaneio& r, rtl::TDateTime quando) {
  long long chave = NextVal(db, "ZELTA_VEN.SQ_ROMANEIO");
  Exec(db,
       "INSERT INTO ZELTA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA, DATA, DATA_SAIDA,"
       " SITUACAO, TRANSBORDO_CARGA, PLACA_VEICULO, UF_PLACA, CODIGO_VEICULO,"
       " SEQUENCIAL_TRANSPORTADORA, TIPO_TRANSPORTE, CODIGO_MODALIDADE_FRETE, VALOR_FRETE,"
       " LOCAL_EXPEDICAO, LIBERADO, EXPEDIDO, OBSERVACOES, USUARIO_INCLUSAO, DATA_INCLUSAO,"
       " ID_SETOR_ENTREGA, FRETE, EXPORTACAO, POSSUI_ROMANEIO_TRANSBORDO, SEQUENCIAL_REGIAO_VENDA)"
       " VALUES (:ID, :EMPRESA, :DATA, :SAIDA, :SITUACAO, 0, :PLACA, :UF, :VEICULO, :TRANSP, 'PR',"
       " 0, 0, 'L', :LIBERADO, 0, :OBS, 'RSOUZA', :DATA,"
       " (SELECT S.ID_SETOR_ENTREGA FROM ZELTA_VEN.SETOR_ENTREGA S"
       "   WHERE S.CODIGO_SETOR_ENTREGA = :SETOR), 'E', 0, 0, :REGIAO)",
       {{"ID", chave},
        {"EMPRESA", kEmpresa},
        {"DATA", quando},
        {"SAIDA", rtl::DateOf(quando)},
        {"SITUACAO", r.situacao},
        {"PLACA", Texto(r.placa)},
        // A plate needs its state.
        {"UF", r.placa ? rtl::Variant("RS") : rtl::Variant()},
        {"REGIAO", r.regiao ? rtl::Variant(r.regiao) : rtl::Variant()},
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

// The order billed on the manifest: the order in situation 'F', its invoice issued ('I') with
// the order's items, weights and values, and its titles.
void Fatura(data::TDatabase& db, long long pedido, long long romaneio, int numero,
            rtl::TDateTime quando) {
  Exec(db, "UPDATE ZELTA_VEN.PEDIDO SET SITUACAO = 'F' WHERE SEQUENCIAL_PEDIDO = :P",
       {{"P", pedido}});
  long long nota = NextVal(db, "ZELTA_MAT.SQ_NOTA_SAIDA");
  Exec(db,
       "INSERT INTO ZELTA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, NOTA_SAIDA,"
       " SITUACAO, SEQUENCIAL_PEDIDO, CODIGO_CLIENTE, SEQUENCIAL_ROMANEIO, DATA_SAIDA,"
       " DATA_EMISSAO, VALOR_TOTAL, TOTAL_PRODUTOS, SEQUENCIAL_CATEGORIA_PEDIDO, SERIE, ESPECIE,"
       " PESO_LIQUIDO, PESO_BRUTO)"
       " SELECT :NOTA, P.CODIGO_EMPRESA, :N, 'I', P.SEQUENCIAL_PEDIDO, P.CODIGO_CLIENTE, :R, :D,"
       " :D, P.VALOR_TOTAL, P.VALOR_TOTAL, 1, '1', 'NF',"
       " (SELECT SUM(I.QUANTIDADE) FROM ZELTA_VEN.ITEM_PEDIDO I"
       "   WHERE I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO),"
       " (SELECT SUM(I.QUANTIDADE) * 1.02 FROM ZELTA_VEN.ITEM_PEDIDO I"
       "   WHERE I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO)"
       " FROM ZELTA_VEN.PEDIDO P WHERE P.SEQUENCIAL_PEDIDO = :P",
       {{"NOTA", nota}, {"N", numero}, {"R", romaneio}, {"D", quando}, {"P", pedido}});
  data::TQuery itens(&db);
  itens.SetSQLText(
      "SELECT SEQUENCIAL_ITEM_PEDIDO FROM ZELTA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = :P"
      " ORDER BY SEQUENCIAL_ITEM_PEDIDO");
  itens.ParamByName("P")->SetValue(rtl::Variant(pedido));
  itens.Open();
  std::vector<rtl::Variant> chaves;
  for (; !itens.Eof(); itens.Next()) chaves.push_back(itens.Fields()[0]->Value());
  for (const rtl::Variant& item : chaves)
    Exec(db,
         "INSERT INTO ZELTA_VEN.ITEM_SAIDA_PRODUTO (ID_ITEM_SAIDA_PRODUTO, SEQUENCIAL_NOTA_SAIDA,"
         " SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PRODUTO, QUANTIDADE, PESO_LIQUIDO, VALOR_UNITARIO,"
         " CODIGO_UNIDADE_MEDIDA)"
         " SELECT ZELTA_VEN.SQ_ITEM_SAIDA_PRODUTO.NEXTVAL, :NOTA, I.SEQUENCIAL_ITEM_PEDIDO,"
         " I.SEQUENCIAL_PRODUTO, I.QUANTIDADE, I.QUANTIDADE, I.VALOR_UNITARIO, 'KG'"
         " FROM ZELTA_VEN.ITEM_PEDIDO I WHERE I.SEQUENCIAL_ITEM_PEDIDO = :I",
         {{"NOTA", nota}, {"I", item}});
  CompletaNotaDoPedidoDemo(db, nota);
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
  Exec(db,
       "UPDATE ZELTA_VEN.PARAMETROS SET DIAS_MAXIMO_ENTREGA = 5"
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

// The clients' expedition-file layouts, one of each kind: the files of a manifest's orders are
// written to a folder or queued as e-mails to the clients' billing addresses.
void ArquivosExpedicao(data::TDatabase& db) {
  struct Campo {
    const char* campo;
    const char* descricao;
    const char* mascara;
  };
  const Campo campos[] = {
      {"NUMERO_PEDIDO", "Pedido", "000000"},
      {"CNPJ_CLIENTE", "CNPJ Cliente", "XXXXXXXXXXXXXX"},
      {"CODIGO_PRODUTO", "Produto", "XXXXXX"},
      {"DESCRICAO_PRODUTO", "Descrição", "XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX"},
      {"QUANTIDADE", "Quantidade", "9999990,000"},
      {"VALOR_UNITARIO", "Valor Unitário", "99990,00"},
      {"DATA_EMBARQUE", "Data Embarque", "dd/mm/yyyy"},
      {"HORA_EMBARQUE", "Hora Embarque", "HH24:MI"},
      {"TEXTO_FIXO", "Texto Fixo", "FRIGORIFICO VALE DO TAQUARI"},
  };
  int campo = 0;
  for (const Campo& c : campos)
    Exec(db,
         "INSERT INTO ZELTA_VEN.EXP_EXPEDICAO_CAMPOS (ID_EXP_EXPEDICAO_CAMPOS, CAMPO, DESCRICAO)"
         " VALUES (:I, :C, :D)",
         {{"I", ++campo}, {"C", c.campo}, {"D", c.descricao}});
  struct Layout {
    int id;
    const char* descricao;
    const char* formato;
  };
  const Layout layouts[] = {
      {1, "Expedição - ponto e vírgula", "P"}, {2, "Expedição - posições fixas", "F"},
      {3, "Expedição - vírgula", "T"},         {4, "Expedição - barra vertical", "I"},
      {5, "Expedição - planilha CSV", "E"},    {6, "Expedição - JSON", "J"}};
  int linha = 0;
  for (const Layout& l : layouts) {
    Exec(db,
         "INSERT INTO ZELTA_VEN.LAYOUT_ARQUIVO_EXP_REC (ID_LAYOUT_ARQUIVO_EXP_REC, DESCRICAO,"
         " ATIVO, EXPEDICAO, FORMATO) VALUES (:L, :D, 1, 1, :F)",
         {{"L", l.id}, {"D", l.descricao}, {"F", l.formato}});
    int ordem = 0;
    for (const Campo& c : campos) {
      ++ordem;
      // A JSON file writes dates by day-month-year patterns, which an hour's mask is not.
      if (std::string(l.formato) == "J" && std::string(c.campo) == "HORA_EMBARQUE") continue;
      Exec(db,
           "INSERT INTO ZELTA_VEN.LAYOUT_EXP_REC_CAMPOS (ID_LAYOUT_EXP_REC_CAMPOS,"
           " ID_LAYOUT_ARQUIVO_EXP_REC, ID_EXP_EXPEDICAO_CAMPOS, FORMATO, ORDEM)"
           " VALUES (:I, :L, :C, :M, :O)",
           {{"I", ++linha}, {"L", l.id}, {"C", ordem}, {"M", c.mascara}, {"O", ordem * 10}});
    }
  }
  // The clients of the day's manifests each in a kind of their own, their files by e-mail; every
  // other client in the first layout, its files written to a folder only.
  struct Cliente {
    const char* fantasia;
    int layout;
    const char* email;
  };
  for (Cliente c : {Cliente{"Bom Preço", 1, "expedicao@bompreco.com.br"},
                    Cliente{"Serra Carnes", 2, "recebimento@serracarnes.com.br"},
                    Cliente{"Chama Gaúcha", 3, "compras@chamagaucha.com.br"},
                    Cliente{"Boa Vista", 4, "pedidos@mercadoboavista.com.br"},
                    Cliente{"Tchê Costela", 5, "logistica@checostela.com.br"},
                    Cliente{"Açougue Estrela", 6, "acougue@estrela.com.br"}}) {
    Exec(db,
         "UPDATE ZELTA_FIN.CLIENTE SET ID_LAYOUT_ARQUIVO_EXP_REC = :L,"
         " ENVIAR_ARQUIVO_EXPEDICAO_EMAIL = 1 WHERE NOME_FANTAZIA = :F",
         {{"L", c.layout}, {"F", c.fantasia}});
    Exec(db,
         "INSERT INTO ZELTA_VEN.ENTIDADE_EMAIL (ID_ENTIDADE_EMAIL, ID_ENTIDADE, TIPO_MAIL, EMAIL)"
         " SELECT ZELTA_VEN.SQ_ENTIDADE_EMAIL.NEXTVAL, MAX(C.ID_ENTIDADE), 'FA', :M"
         " FROM ZELTA_FIN.CLIENTE C WHERE C.NOME_FANTAZIA = :F",
         {{"M", c.email}, {"F", c.fantasia}});
  }
  Exec(db,
       "UPDATE ZELTA_FIN.CLIENTE SET ID_LAYOUT_ARQUIVO_EXP_REC = 1"
       " WHERE ID_LAYOUT_ARQUIVO_EXP_REC IS NULL");
  // The e-mail's text, of notification process 7.
  if (Chave(db, "SELECT COUNT(*) FROM ZELTA.PROCESSO_NOTIFICACAO WHERE ID_PROCESSO_NOTIFICACAO = 7",
            {}) == 0)
    Exec(db,
         "INSERT INTO ZELTA.PROCESSO_NOTIFICACAO (ID_PROCESSO_NOTIFICACAO, DESCRICAO,"
         " REMETENTE_DEFAULT) VALUES (7, 'Arquivo de Expedição', 'expedicao@valetaquari.com.br')");
  long long texto = Chave(db, "SELECT NVL(MAX(ID_AUTO_TEXTO), 0) + 1 FROM ZELTA.AUTO_TEXTO", {});
  Exec(db,
       "INSERT INTO ZELTA.AUTO_TEXTO (ID_AUTO_TEXTO, ID_PROCESSO_NOTIFICACAO, ASSUNTO, MENSAGEM)"
       " VALUES (:T, 7, 'Expedição do pedido <NUMERO_PEDIDO>',"
       " 'Prezado cliente, segue em anexo o arquivo de expedição do pedido <NUMERO_PEDIDO>.')",
       {{"T", texto}});
  Exec(db,
       "UPDATE ZELTA_VEN.PARAMETROS SET ID_AUTO_TEXTO_EXPED_FAT_EMAIL = :T"
       " WHERE CODIGO_EMPRESA = :E",
       {{"T", texto}, {"E", kEmpresa}});
}

}  // namespace

void CriaRomaneiosDemo(data::TDatabase& db, const std::string& senhaMonitoramento) {
  Cadastros(db, senhaMonitoramento);
  Clientes(db);
  ArquivosExpedicao(db);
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
      CriaRomaneio(db, {"01 - Vale do Taquari", "01", 0, 1, "IXT4B21", "A", 1}, manha);
  NoRomaneio(db, CriaPedido(db, {"Bom Preço", 1, nullptr, {{"1004", "P", 50, 44.5}}}, hoje, numero),
             montagem, 1, manha);
  NoRomaneio(
      db,
      CriaPedido(db,
                 {"Açougue Estrela", 1, nullptr, {{"1001", "P", 20, 71.5}, {"3001", "U", 25, 3.9}}},
                 hoje, numero),
      montagem, 2, manha);
  long long liberado =
      CriaRomaneio(db, {"02 - Serra Gaúcha", "02", 1, 2, "JBA7C34", "A", 2}, manha);
  NoRomaneio(db,
             CriaPedido(db, {"Serra Carnes", 1, nullptr, {{"1003", "P", 300, 24.8}}}, hoje, numero),
             liberado, 1, manha);
  CriaRomaneio(db, {"03 - Região Metropolitana", "03", 1, 0, nullptr, "A", 3}, manha);
  long long faturado =
      CriaRomaneio(db, {"Entrega antecipada Tchê Costela", "03", 1, 1, "IXT4B21", "A", 3}, manha);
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
      CriaRomaneio(db, {"Reentrega - Tchê Costela", "03", 1, 2, "JBA7C34", "A", 3}, hoje + 0.5);
  NoRomaneio(db, devolvido, reentrega, 1, hoje + 0.5);
  Exec(db, "UPDATE ZELTA_VEN.PEDIDO SET REENTREGA = 1 WHERE SEQUENCIAL_PEDIDO = :P",
       {{"P", devolvido}});
  Exec(db,
       "INSERT INTO ZELTA_VEN.CONTROLE_PEDIDO_ENTREGAS (ID_CONTROLE_PEDIDO_ENTREGAS,"
       " SEQUENCIAL_PEDIDO, SEQUENCIAL_ROMANEIO, SEQUENCIAL_ROMANEIO_REENTREGA, SITUACAO, DATA)"
       " VALUES (ZELTA_VEN.SQ_CONTROLE_PEDIDO_ENTREGAS.NEXTVAL, :P, :R, :N, 'F', :D)",
       {{"P", devolvido}, {"R", faturado}, {"N", reentrega}, {"D", hoje + 0.5}});
  // Its trip went to the monitoring service in the morning; the redelivery's is still to send.
  Exec(db,
       "UPDATE ZELTA_VEN.ROMANEIO SET STATUS_MONITORAMENTO = 'A', PROTOCOLO_ENVIO_MONI = 880041,"
       " DATA_ENVIO_MONITORAMENTO = :D, USUARIO_ENVIO_MONITORAMENTO = 'RSOUZA'"
       " WHERE SEQUENCIAL_ROMANEIO = :R",
       {{"R", faturado}, {"D", hoje + 8.0 / 24}});
  Exec(db,
       "INSERT INTO ZELTA_VEN.SAFETRACE (ID_SAFETRACE, SEQUENCIAL_ROMANEIO, SITUACAO)"
       " VALUES (1, :R, 'E')",
       {{"R", faturado}});
  Montagem(db, hoje, faturado, numero);
  long long cancelado =
      CriaRomaneio(db, {"Carga do Litoral desmarcada", "04", 0, 0, nullptr, "C", 0}, manha);
  Exec(db,
       "UPDATE ZELTA_VEN.ROMANEIO SET USUARIO_CANCELAMENTO = 'RSOUZA', DATA_CANCELAMENTO = :D,"
       " ID_MOTIVO_CANCELAMENTO = 1 WHERE SEQUENCIAL_ROMANEIO = :R",
       {{"D", hoje + 8.0 / 24}, {"R", cancelado}});
}

}  // namespace hostdb
