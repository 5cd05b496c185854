#include "hostdb/demo/finance/DemoBancos.h"

#include <string>
#include <tuple>

#include "hostdb/standins/Sql.h"
#include "platform/data/DBTables.h"

namespace hostdb {

namespace {

struct TCampoDemo {
  const char* nome;
  const char* descricao;
  int posicao;
  int tamanho;
  int tipo;  // 0 barcode, 1 typeable line
};

// The slip barcode every bank shares, and the bank's typeable line.
constexpr TCampoDemo kCamposBoleto[] = {
    {"CODIGO_BANCO", "Banco", 1, 3, 0},
    {"MOEDA", "Moeda", 4, 1, 0},
    {"DIGITO_CODIGO_BARRA", "Dígito Geral", 5, 1, 0},
    {"FATOR_VENCIMENTO", "Fator de Vencimento", 6, 4, 0},
    {"VALOR_DOCUMENTO", "Valor", 10, 10, 0},
    {"CAMPO_LIVRE", "Campo Livre", 20, 25, 0},
    {"LINHA_DIGITAVEL_BOLETO", "Linha Digitável", 1, 47, 1},
};
constexpr TCampoDemo kCamposConcessionaria[] = {
    {"CODIGO_BARRA_BOLETO", "Código de Barras", 1, 44, 0},
    {"VALOR_DOCUMENTO", "Valor", 5, 11, 0},
};

std::int64_t Tipo(data::TDatabase& db, int banco, const std::string& descricao, int padrao,
                  const TCampoDemo* campos, int quantidade) {
  const std::int64_t id =
      Scalar(db, "SELECT ZELTA_FIN.SQ_TIPO_CODBAR.NEXTVAL FROM DUAL").AsInteger();
  Exec(db,
       "INSERT INTO ZELTA_FIN.TIPO_CODBAR (ID_TIPO_CODBAR, CODIGO_BANCO, DESCRICAO,"
       " CODIGO_BARRA_PADRAO) VALUES (:I, :B, :D, :P)",
       {{"I", id}, {"B", banco}, {"D", descricao}, {"P", padrao}});
  int ordem[2] = {0, 0};
  for (int i = 0; i < quantidade; ++i) {
    const TCampoDemo& c = campos[i];
    Exec(db,
         "INSERT INTO ZELTA_FIN.CONFIG_BOLETO (SEQUENCIAL_CONFIG_BOLETO, ID_TIPO_CODBAR,"
         " CODIGO_BANCO, ORDEM, NOME_CAMPO, DESCRICAO, POSICAO, TAMANHO, TIPO) VALUES"
         " (ZELTA_FIN.SQ_CONFIG_BOLETO.NEXTVAL, :I, :B, :O, :N, :D, :P, :T, :K)",
         {{"I", id},
          {"B", banco},
          {"O", ++ordem[c.tipo]},
          {"N", std::string(c.nome)},
          {"D", std::string(c.descricao)},
          {"P", c.posicao},
          {"T", c.tamanho},
          {"K", c.tipo}});
  }
  return id;
}

}  // namespace

void CriaBancosDemo(data::TDatabase& db) {
  for (int banco : {1, 237, 341, 104}) {
    if (Scalar(db, "SELECT COUNT(*) FROM ZELTA_FIN.BANCO WHERE CODIGO_BANCO = :B", {{"B", banco}})
            .AsInteger() == 0)
      continue;
    Tipo(db, banco, "BOLETO BANCÁRIO", 1, kCamposBoleto, std::size(kCamposBoleto));
    Tipo(db, banco, "CONCESSIONÁRIAS", 0, kCamposConcessionaria, std::size(kCamposConcessionaria));
  }
  Exec(db,
       "UPDATE ZELTA_FIN.BANCO SET HOME_PAGE = 'www.bradesco.com.br', CODIGO_ISPB = '60746948',"
       " LEIAUTE_PAGFOR = 'CNAB 240', NUMERO_INICIAL_REMESSA_PAGFOR = 1,"
       " DESCRICAO_VENCIMENTO = 'BOM PARA ', ANO_QUANTIDADE_CASAS = 4 WHERE CODIGO_BANCO = 237");
  // Statement histories of bank 237.
  Exec(db,
       "INSERT INTO ZELTA_FIN.ESPECIE_MOVIMENTO (CODIGO_ESPECIE_MOVIMENTO, DESCRICAO, TIPO)"
       " VALUES (1, 'CRÉDITOS EM CONTA', 'C')");
  Exec(db,
       "INSERT INTO ZELTA_FIN.ESPECIE_MOVIMENTO (CODIGO_ESPECIE_MOVIMENTO, DESCRICAO, TIPO)"
       " VALUES (2, 'DÉBITOS EM CONTA', 'D')");
  for (auto [codigo, descricao, especie] :
       {std::tuple{101, "DEPÓSITO", 1}, std::tuple{102, "LIQUIDAÇÃO DE COBRANÇA", 1},
        std::tuple{201, "TARIFA BANCÁRIA", 2}, std::tuple{202, "PAGAMENTO A FORNECEDOR", 2}})
    Exec(db,
         "INSERT INTO ZELTA_FIN.HISTORICO_BANCARIO (CODIGO_HISTORICO_BANCARIO, DESCRICAO,"
         " CODIGO_ESPECIE_MOVIMENTO) VALUES (:C, :D, :E)",
         {{"C", codigo}, {"D", std::string(descricao)}, {"E", especie}});
  Exec(db,
       "INSERT INTO ZELTA_FIN.HISTORICO_CONCILIACAO_EXTRATO (ID_HISTOR_CONCILIACAO_EXTRATO,"
       " CODIGO_BANCO, HISTORICO_CORRESPONDENTE, CODIGO_HISTORICO_BANCARIO,"
       " CODIGO_HISTORICO_BANCARIO_DEB, ATUALIZA_EXTRATO, FORMA_BUSCA_HIST_BANCARIO) VALUES"
       " (ZELTA_FIN.SQ_HISTOR_CONCILIACAO_EXTRATO.NEXTVAL, 237, 'LIQUIDACAO COBRANCA', 102,"
       " 201, 1, 1)");

  // Bank 001 has an approved slip account: its code, name and correspondent flag are locked in
  // the register. The account belongs to no company and no other demo pair uses it.
  const rtl::Variant agencia =
      Scalar(db, "SELECT MIN(SEQUENCIAL_AGENCIA) FROM ZELTA_FIN.AGENCIA WHERE CODIGO_BANCO = 1");
  const rtl::Variant especie =
      Scalar(db, "SELECT MIN(ID_ESPECIE_COBRANCA) FROM ZELTA_FIN.ESPECIE_COBRANCA");
  if (!agencia.IsNull() && !especie.IsNull()) {
    const std::int64_t conta = NextVal(db, "ZELTA_FIN.SQ_CONTA_CORRENTE");
    Exec(db,
         "INSERT INTO ZELTA_FIN.CONTA_CORRENTE (SEQUENCIAL_CONTA_CORRENTE, CODIGO_BANCO,"
         " NUMERO_CONTA, DIGITO, SEQUENCIAL_AGENCIA, NOME) VALUES (:C, 1, '98765', '4', :A,"
         " 'COBRANÇA HOMOLOGADA 001')",
         {{"C", conta}, {"A", agencia}});
    // Keyed apart from the pairs tests write by hand.
    Exec(db,
         "INSERT INTO ZELTA_FIN.HOMOLOGACAO_BOLETO (ID_HOMOLOGACAO_BOLETO, ID_ESPECIE_COBRANCA,"
         " SEQUENCIAL_CONTA_CORRENTE, HOMOLOGADO) VALUES (900, :E, :C, 1)",
         {{"E", especie}, {"C", conta}});
  }

  // The analysts' control on in the demo company: MSILVA may ask for credit, RSOUZA not.
  Exec(db,
       "UPDATE ZELTA_VEN.PARAMETROS SET ATIVAR_CONTROLE_ANALI_CREDITO = 1"
       " WHERE CODIGO_EMPRESA = 1");
  for (auto [usuario, solicitar] : {std::pair{"MSILVA", 1}, std::pair{"RSOUZA", 0}})
    Exec(db,
         "INSERT INTO ZELTA_VEN.PERMISSAO_ANALISE_CREDITO (CODIGO_EMPRESA, USUARIO,"
         " SOLICITAR_CREDITO) VALUES (1, :U, :S)",
         {{"U", std::string(usuario)}, {"S", solicitar}});
  Exec(db,
       "INSERT INTO ZELTA_FIN.SITUACAO_CLIENTE (SEQUENCIAL_SITUACAO_CLIENTE, DESCRICAO)"
       " SELECT DISTINCT SEQUENCIAL_SITUACAO_CLIENTE, 'LIBERADO' FROM ZELTA_FIN.CLIENTE"
       " WHERE SEQUENCIAL_SITUACAO_CLIENTE IS NOT NULL");
  // One request in every situation, of the first client, over the last days.
  const rtl::Variant cliente = Scalar(db, "SELECT MIN(CODIGO_CLIENTE) FROM ZELTA_FIN.CLIENTE");
  if (cliente.IsNull()) return;
  int dias = 3;
  for (auto [situacao, origem, valor, aprovado] :
       {std::tuple{"P", "MA", 50000.0, 0.0}, std::tuple{"E", "PD", 80000.0, 0.0},
        std::tuple{"A", "TE", 60000.0, 55000.0}, std::tuple{"C", "MA", 150000.0, 0.0}}) {
    Exec(db,
         "INSERT INTO ZELTA_FIN.LIMITE_SOLICITACAO (ID_LIMITE_SOLICITACAO, CODIGO_CLIENTE, DATA,"
         " USUARIO, VALOR_SOLICITADO, MOTIVO, SITUACAO, ORIGEM, DATA_SITUACAO, VALOR_APROVADO,"
         " DATA_APROVACAO, USUARIO_APROVACAO) VALUES (ZELTA_FIN.SQ_LIMITE_SOLICITACAO.NEXTVAL, :C,"
         " SYSDATE - :D, 'MSILVA', :V, 'Aumento das compras de fim de ano', :S, :O,"
         " SYSDATE - :D + 1, :A, :DA, :UA)",
         {{"C", cliente},
          {"D", dias},
          {"V", valor},
          {"S", std::string(situacao)},
          {"O", std::string(origem)},
          {"A", aprovado > 0 ? rtl::Variant(aprovado) : rtl::Variant()},
          {"DA", rtl::Variant()},
          {"UA", aprovado > 0 ? rtl::Variant(std::string("ANALISTA")) : rtl::Variant()}});
    --dias;
  }
}

}  // namespace hostdb
