#include "hostdb/demo/orders/DemoMontagemRomaneio.h"

#include <string>

#include "hostdb/standins/Sql.h"
#include "platform/data/DBTables.h"
#include "platform/rtl/DateTime.h"

namespace hostdb {

namespace {

// Keys of the registry rows and items, far above what the other demo companies use.
constexpr int kBase = 9640000;

struct TClienteDemo {
  int chave;
  const char* nome;
  const char* pessoa;
  const char* documento;
};
constexpr TClienteDemo kClientes[] = {
    {kBase + 1, "MERCADO TIBAGI LTDA", "J", "77123456000173"},
    {kBase + 2, "JOSÉ CARLOS PEREIRA", "F", "52998224725"},
    {kBase + 3, "CASA DE CARNES IMBAÚ LTDA", "J", "77123456000254"},
    {kBase + 4, "ARMAZÉM CASTRO LTDA", "J", "77123456000335"},
    {kBase + 5, "DISTRIBUIDORA REPASSE TIBAGI LTDA", "J", "77123456000416"},
};

struct TPedidoDemo {
  int cliente;
  int representante;
  int categoria;
  int remessa;  // client of the remittance note, 0: none
  const char* sintegra;
  double quilos;
};
constexpr TPedidoDemo kPedidos[] = {
    {kBase + 1, kBase, kBase, 0, "H", 120},      {kBase + 1, kBase, kBase, 0, "H", 80},
    {kBase + 2, kBase, kBase, 0, nullptr, 35},   {kBase + 1, kBase, kBase + 1, kBase + 4, "H", 60},
    {kBase + 5, kBase + 5, kBase, 0, "H", 200},  {kBase + 3, kBase, kBase, 0, "B", 50},
};

}  // namespace

void CriaMontagemRomaneioDemo(data::TDatabase& db) {
  const rtl::TDateTime hoje = rtl::DateOf(db.Now());
  const int empresa = kEmpresaMontagemRomaneio;
  Exec(db,
       "INSERT INTO ZELTA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, NOME_FANTASIA, UF, CNPJ)"
       " VALUES (:C, 'FRIGORÍFICO TIBAGI LTDA', 'FRIGORÍFICO TIBAGI', 'PR', '64345678000199')",
       {{"C", empresa}});
  Exec(db,
       "INSERT INTO ZELTA_VEN.PARAMETROS (CODIGO_EMPRESA, FRETE_PADRAO, TIPO_NOME_CLIENTE,"
       " FILTRO_DIGITACAO_PEDIDO, DIAS_MAXIMO_ENTREGA, TIPO_DIAS_MAXIMO_ENTREGA,"
       " UTILIZA_ORDEM_ENTREGA, UTILIZA_ORDEM_CARREGAMENTO) VALUES (:C, 0, 'F', 'R', 15, 'C', 0, 0)",
       {{"C", empresa}});
  if (Scalar(db, "SELECT COUNT(*) FROM ZELTA.USUARIO_EMPRESA WHERE USERNAME = 'MSILVA'")
          .AsInteger() > 0)
    Exec(db, "INSERT INTO ZELTA.USUARIO_EMPRESA (USERNAME, CODIGO_EMPRESA) VALUES ('MSILVA', :C)",
         {{"C", empresa}});
  // The order list offers "&Gerar Romaneio", and the demo's clerk may use it.
  Exec(db, "UPDATE ZELTA.CONFIG_ZELTA SET GERAR_ROMANEIO_PEDIDO = 1");
  Exec(db, "UPDATE ZELTA_RH.FUNCIONARIO SET PERMITE_GERAR_ROM_TELA_PEDIDO = 1"
           " WHERE USERNAME = 'MSILVA'");
  Exec(db,
       "INSERT INTO ZELTA_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, DESCRICAO, ATIVA,"
       " CONSULTA_SIT_CLIENTE_SEFAZ, GERAR_NOTA_REMESSA) VALUES (:K, 'VENDA TIBAGI', 1, 0, 0)",
       {{"K", kBase}});
  Exec(db,
       "INSERT INTO ZELTA_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, DESCRICAO, ATIVA,"
       " CONSULTA_SIT_CLIENTE_SEFAZ, GERAR_NOTA_REMESSA) VALUES (:K, 'VENDA CONTA E ORDEM', 1,"
       " 0, 1)",
       {{"K", kBase + 1}});
  Exec(db,
       "INSERT INTO ZELTA_FIN.REGIAO_VENDA (SEQUENCIAL_REGIAO_VENDA, DESCRICAO) VALUES (:K,"
       " 'TIBAGI')",
       {{"K", kBase}});
  Exec(db, "INSERT INTO ZELTA_FIN.REGIAO_USUARIO (SEQUENCIAL_REGIAO_VENDA, USUARIO) VALUES (:K,"
           " 'MSILVA')",
       {{"K", kBase}});
  Exec(db,
       "INSERT INTO ZELTA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, UNIDADE,"
       " PESO_LIQUIDO, PESO_BRUTO) VALUES (:K, '96401', 'ALCATRA BOVINA RESFRIADA', 'KG', 1, 1)",
       {{"K", kBase}});
  for (const TClienteDemo& c : kClientes) {
    Exec(db,
         "INSERT INTO ZELTA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, ATIVA) VALUES"
         " (:K, :K, :N, 1)",
         {{"K", c.chave}, {"N", c.nome}});
    Exec(db,
         "INSERT INTO ZELTA_FIN.CLIENTE (CODIGO_CLIENTE, ID_ENTIDADE, RAZAO_SOCIAL, NOME_FANTAZIA,"
         " CGC, UF, CIDADE, ENDERECO, NUMERO, BAIRRO, CEP, TIPO_PESSOA, SEQUENCIAL_REGIAO_VENDA)"
         " VALUES (:K, :K, :N, :N, :D, 'PR', 'TIBAGI', 'RUA CEL. LUIZ DE CASTRO', '150',"
         " 'CENTRO', '84300000', :P, :R)",
         {{"K", c.chave}, {"N", c.nome}, {"D", c.documento}, {"P", c.pessoa}, {"R", kBase}});
  }
  // The agent, and a client who represents himself with a pass-through commission.
  Exec(db,
       "INSERT INTO ZELTA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, ATIVA) VALUES"
       " (:K, :K, 'LUCAS FERREIRA REPRESENTAÇÕES', 1)",
       {{"K", kBase}});
  Exec(db,
       "INSERT INTO ZELTA_FIN.REPRESENTANTE (CODIGO_REPRESENTANTE, NOME, NOME_FANTASIA,"
       " ID_ENTIDADE, COMPOSICAO) VALUES (:K, 'LUCAS FERREIRA REPRESENTAÇÕES', 'LUCAS', :K, 'S')",
       {{"K", kBase}});
  Exec(db,
       "INSERT INTO ZELTA_FIN.REPRESENTANTE (CODIGO_REPRESENTANTE, NOME, NOME_FANTASIA,"
       " ID_ENTIDADE, COMPOSICAO) VALUES (:K, 'DISTRIBUIDORA REPASSE TIBAGI LTDA', 'REPASSE',"
       " :K, 'R')",
       {{"K", kBase + 5}});
  // Blocked at the registry: its orders stay out of every load.
  Exec(db,
       "INSERT INTO ZELTA_FIN.HISTORICO_BLOQUEIO_CLIENTE (ID_HISTORICO_BLOQUEIO, CODIGO_CLIENTE,"
       " DATA, TIPO, MOTIVO, USUARIO, TIPO_MOTIVO) VALUES (:K, :C, :D, 'B',"
       " 'NEGATIVADO - INATIVO NA SEFAZ', 'MSILVA', 7)",
       {{"K", kBase}, {"C", kBase + 3}, {"D", hoje - 2 + 0.4}});
  std::int64_t item = kBase;
  for (const TPedidoDemo& p : kPedidos) {
    const std::int64_t chave = NextVal(db, "ZELTA_VEN.SQ_PEDIDO");
    Exec(db,
         "INSERT INTO ZELTA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, NUMERO_PEDIDO,"
         " DATA_EMISSAO, DATA_CRIACAO, CODIGO_CLIENTE, SITUACAO, FECHADO,"
         " SEQUENCIAL_CATEGORIA_PEDIDO, CODIGO_REPRESENTANTE, SEQUENCIAL_REGIAO_VENDA,"
         " USUARIO_DIGITACAO, DATA_ENTREGA, CODIGO_MODALIDADE_FRETE, TIPO_FRETE,"
         " COBRAR_FRETE_VENDA, MERCADO, CODIGO_CLIENTE_REMESSA, SITUACAO_SINTEGRA) VALUES (:K, :E,"
         " :K, :D, :D, :C, 'A', 1, :CAT, :R, :REG, 'MSILVA', :ENT, 0, 'C', 0, 'I', :REM, :S)",
         {{"K", chave},
          {"E", empresa},
          {"D", hoje + 0.3},
          {"C", p.cliente},
          {"CAT", p.categoria},
          {"R", p.representante},
          {"REG", kBase},
          {"ENT", hoje + 1},
          {"REM", p.remessa ? rtl::Variant(static_cast<std::int64_t>(p.remessa)) : rtl::Variant()},
          {"S", p.sintegra ? rtl::Variant(p.sintegra) : rtl::Variant()}});
    Exec(db,
         "INSERT INTO ZELTA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO,"
         " SEQUENCIAL_PRODUTO, QUANTIDADE, QUANTIDADE_ORIGINAL, VALOR_UNITARIO, EXPEDIDO,"
         " QUANTIDADE_PESO, QUANTIDADE_EXPEDIDO, TIPO_UNIDADE_MEDIDA, MODO_EMBARQUE) VALUES"
         " (:I, :P, :PR, :Q, :Q, 32.9, 0, 0, 0, 'P', 'A')",
         {{"I", ++item}, {"P", chave}, {"PR", kBase}, {"Q", p.quilos}});
  }
}

}  // namespace hostdb
