#include "hostdb/demo/finance/DemoModalidadesPagar.h"

#include <cstdint>
#include <string>

#include "hostdb/standins/Sql.h"
#include "platform/data/DBTables.h"
#include "platform/rtl/DateTime.h"

namespace hostdb {

namespace {

std::int64_t proximaChave = 882000;

std::int64_t Titulo(data::TDatabase& db, rtl::TDateTime hoje, const char* numero,
                    std::int64_t fornecedor, double valor, int vencimento) {
  const std::int64_t k = ++proximaChave;
  Exec(db,
       "INSERT INTO ZELTA_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA,"
       " CODIGO_EMPRESA_LOCAL, NUMERO_TITULO, NUMERO_TITULO_BANCO, VALOR, CODIGO_FORNECEDOR,"
       " DATA_EMISSAO, DATA_VENCIMENTO_ORIGINAL, DATA_VENCIMENTO, SEQUENCIAL_ESPECIE_TITULO,"
       " ORIGEM, USUARIO_CRIACAO, CODIGO_USUARIO, CODIGO_INDICE, SITUACAO_APROVACAO,"
       " MODALIDADE_PAGAMENTO, TIPO_DESCONTO, MULTA, MORA_DIARIA, DESCONTO, ABATIMENTO,"
       " DESPESAS, DATA_CRIACAO)"
       " SELECT :K, :EMP, :EMP, :N, '.', :V, :F, :E, :VE, :VE, MIN(SEQUENCIAL_ESPECIE_TITULO), 'D',"
       " 'MSILVA', 1, 1, 'A', '00', 'P', 0, 0, 0, 0, 0, :E FROM ZELTA_FIN.ESPECIE_TITULO"
       " WHERE CODIGO_ESPECIE = 'DUP'",
       {{"K", k},
        {"EMP", kEmpresaModalidadesPagar},
        {"N", std::string(numero)},
        {"V", valor},
        {"F", fornecedor},
        {"E", hoje - 5},
        {"VE", hoje + vencimento}});
  return k;
}

struct Modalidade {
  int banco;
  const char* codigo;
  const char* descricao;
  double valor;
  // The supplier's account at a bank, or a PIX key ("" for none).
  int bancoFornecedor;
  const char* chave;
};

// The supplier's agency 1234 and account 67890 carry the digits of the bank they are at:
// Bradesco's and Banco do Brasil's rules give the same ones here; Itaú and HSBC give their
// agencies none.
struct TDigitosFornecedor {
  const char* agencia;
  const char* conta;
};
TDigitosFornecedor DigitosFornecedor(int banco) {
  switch (banco) {
    case 341:
      return {"", "0"};
    case 399:
      return {"", "2"};
    default:
      return {"3", "2"};
  }
}

std::int64_t Insere(data::TDatabase& db, std::int64_t titulo, const Modalidade& m) {
  const std::int64_t id = NextVal(db, "ZELTA_FIN.SQ_TITULO_PAGAR_MODALIDADE");
  const bool pix = *m.chave != '\0';
  const TDigitosFornecedor digitos = DigitosFornecedor(m.bancoFornecedor);
  Exec(db,
       "INSERT INTO ZELTA_FIN.TITULO_PAGAR_MODALIDADE (ID_TITULO_PAGAR_MODALIDADE,"
       " SEQUENCIAL_TITULO_PAGAR, CODIGO_BANCO_MODALIDADE, MODALIDADE_PAGAMENTO,"
       " DESCRICAO_MODALIDADE, VALOR, CODIGO_INDICE, TIPO_PESSOA_FAVORECIDO, CNPJ_CPF_FAVORECIDO,"
       " RAZAO_SOCIAL_FAVORECIDO, CODIGO_BANCO_FORNECEDOR, CODIGO_AGENCIA_FORNECEDOR,"
       " DIGITO_AGENCIA_FORNECEDOR, CONTA_CORRENTE_FORNECEDOR, DIGITO_CONTA_FORNECEDOR,"
       " TIPO_CHAVE, CHAVE_PIX, TIPO_CONTA, FINALIDADE_DOC)"
       " VALUES (:I, :T, :B, :C, :D, :V, 1, 'J', '11222333000181',"
       " 'Sal e Condimentos Serra Gaúcha Ltda', :BF, :AG, :DA, :CC, :DC, :TC, :CH, :TP, :FD)",
       {{"I", id},
        {"T", titulo},
        {"B", m.banco},
        {"C", std::string(m.codigo)},
        {"D", std::string(m.descricao)},
        {"V", m.valor},
        {"BF", m.bancoFornecedor ? rtl::Variant(m.bancoFornecedor) : rtl::Variant()},
        {"AG", pix ? rtl::Variant() : rtl::Variant(std::string("1234"))},
        {"DA", pix ? rtl::Variant() : rtl::Variant(std::string(digitos.agencia))},
        {"CC", pix ? rtl::Variant() : rtl::Variant(std::string("67890"))},
        {"DC", pix ? rtl::Variant() : rtl::Variant(std::string(digitos.conta))},
        {"TC", pix ? rtl::Variant(std::string("03")) : rtl::Variant()},
        {"CH", pix ? rtl::Variant(std::string(m.chave)) : rtl::Variant()},
        {"TP", pix ? rtl::Variant(std::string("01")) : rtl::Variant()},
        {"FD", pix ? rtl::Variant(std::string("20")) : rtl::Variant()}});
  return id;
}

void Item(data::TDatabase& db, std::int64_t titulo, std::int64_t modalidade, const char* retorno) {
  Exec(db,
       "INSERT INTO ZELTA_FIN.ITEM_PAGAMENTO_ELETRONICO (ID_ITEM_PAGAMENTO_ELETRONICO,"
       " SEQUENCIAL_TITULO_PAGAR, RETORNO, ID_TITULO_PAGAR_MODALIDADE)"
       " VALUES (ZELTA_FIN.SQ_ITEM_PAGAMENTO_ELETRONICO.NEXTVAL, :T, :R, :M)",
       {{"T", titulo}, {"R", std::string(retorno)}, {"M", modalidade}});
}

// The demo's banks that pay electronically. The other paying banks stay out of the bank
// register, which tests over the demo fill as they need; their modalities name them by code.
constexpr int kBancosRemessa[] = {1, 237, 341, 356, 399};

struct Opcao {
  const char* lista;  // "M" entry form, "F" service type, "C" complement, "T" TED purpose
  const char* codigo;
  const char* descricao;
};

constexpr Opcao kOpcoesListadas[] = {
    {"M", "01", "Crédito em Conta Corrente"},
    {"M", "03", "DOC/TED"},
    {"M", "11", "Pagamento de Contas e Tributos com Código de Barras"},
    {"M", "16", "Tributo - DARF Normal"},
    {"M", "17", "Tributo - GPS (Guia da Previdência Social)"},
    {"M", "30", "Liquidação de Títulos do Próprio Banco"},
    {"M", "31", "Pagamento de Títulos de Outros Bancos"},
    {"M", "41", "TED - Outra Titularidade"},
    {"M", "43", "TED - Mesma Titularidade"},
    {"F", "20", "Pagamento a Fornecedores"},
    {"F", "30", "Pagamento de Salários"},
    {"F", "98", "Pagamentos Diversos"},
    {"C", "01", "Crédito em Conta Corrente"},
    {"C", "03", "DOC/TED"},
    {"T", "5", "Pagamento de Fornecedores"},
    {"T", "10", "Crédito em Conta"},
};

constexpr Opcao kOpcoesSafra[] = {
    {"M", "CC", "Crédito em Conta"},
    {"M", "DOC", "DOC"},
    {"M", "TED", "TED"},
    {"M", "CHQ", "Cheque Administrativo"},
    {"M", "CAB", "Liquidação de Títulos do Próprio Banco"},
    {"M", "COB", "Liquidação de Títulos de Outros Bancos"},
};

}  // namespace

void CriaModalidadesPagarDemo(data::TDatabase& db) {
  const rtl::TDateTime hoje = rtl::DateOf(db.Now());
  proximaChave = 882000;
  for (int banco : kBancosRemessa)
    Exec(db, "UPDATE ZELTA_FIN.BANCO SET REMESSA_PAGAMENTO_ELETRONICO = 1 WHERE CODIGO_BANCO = :B",
         {{"B", banco}});
  std::int64_t opcao = 0;
  auto opcoes = [&](int banco, const auto& lista) {
    for (const Opcao& o : lista)
      Exec(db,
           "INSERT INTO ZELTA_FIN.OPCAO_PAGAMENTO_ELETRONICO (ID_OPCAO_PAGAMENTO_ELETRONICO,"
           " LISTA, CODIGO_BANCO, CODIGO, DESCRICAO) VALUES (:I, :L, :B, :C, :D)",
           {{"I", ++opcao},
            {"L", std::string(o.lista)},
            {"B", banco},
            {"C", std::string(o.codigo)},
            {"D", std::string(o.descricao)}});
  };
  for (int banco : {41, 637, 756}) opcoes(banco, kOpcoesListadas);
  opcoes(422, kOpcoesSafra);

  // Salt bought in twelve parts, each sent through another bank.
  const std::int64_t partes = Titulo(db, hoje, "MOD-12", 601, 12000, 10);
  const Modalidade modalidades[] = {
      {1, "01", "Crédito em Conta Corrente", 1000, 1, ""},
      {33, "03", "Transferências para outros bancos (DOC, TED CIP e TED STR)", 1000, 237, ""},
      {41, "41", "TED - Outra Titularidade", 1000, 237, ""},
      {237, "01", "Crédito em Conta Corrente\t", 1000, 237, ""},
      {341, "45", "PIX TRANSFERÊNCIA", 1000, 0, "11222333000181"},
      {356, "41", "TED - Outra Titularidade", 1000, 237, ""},
      {399, "01", "Crédito Conta Corrente", 1000, 399, ""},
      {409, "01", "Crédito em Conta Corrente de Outros Bancos (DOC / TED)", 1000, 237, ""},
      {422, "TED", "TED", 1000, 237, ""},
      {637, "41", "TED - Outra Titularidade", 1000, 237, ""},
      {745, "083", "TED (novo)", 1000, 237, ""},
      {756, "41", "TED - Outra Titularidade", 1000, 237, ""},
  };
  for (const Modalidade& m : modalidades) Insere(db, partes, m);

  // The bank refused the transfer: the title is open for another modality.
  const std::int64_t recusado = Titulo(db, hoje, "MOD-REJ", 601, 2500, 5);
  Item(db, recusado,
       Insere(db, recusado, {341, "41", "TED - OUTRO TITULAR", 2500, 237, ""}), "R");

  // Paid through its modality, on the bank's return.
  const std::int64_t pago = Titulo(db, hoje, "MOD-PAG", 602, 1800, -2);
  const std::int64_t modalidade =
      Insere(db, pago, {237, "41", "TED - Outra Titularidade \t", 1800, 341, ""});
  Item(db, pago, modalidade, "O");
  const std::int64_t movimento = NextVal(db, "ZELTA_FIN.SQ_MOVIMENTO_BANCARIO");
  Exec(db,
       "INSERT INTO ZELTA_FIN.MOVIMENTO_BANCARIO (SEQUENCIAL_MOVIMENTO_BANCARIO, ESPECIE, DOCUMENTO,"
       " DATA, SITUACAO, USUARIO, DATA_CRIACAO) VALUES (:M, 'TED', 'TED-7702', :D, 'C', 'MSILVA',"
       " :D)",
       {{"M", movimento}, {"D", hoje - 2}});
  Exec(db,
       "INSERT INTO ZELTA_FIN.PAGAMENTO_TITULO (ID_PAGAMENTO_TITULO, SEQUENCIAL_TITULO_PAGAR,"
       " SEQUENCIAL_MOVIMENTO_BANCARIO, ID_TITULO_PAGAR_MODALIDADE, DATA_PAGAMENTO, VALOR,"
       " CODIGO_TIPO_BAIXA, USUARIO, DATA_CRIACAO) VALUES (ZELTA_FIN.SQ_PAGAMENTO_TITULO.NEXTVAL,"
       " :T, :M, :MOD, :D, 1800, 'TED', 'MSILVA', :D)",
       {{"T", pago}, {"M", movimento}, {"MOD", modalidade}, {"D", hoje - 2}});
  Exec(db, "UPDATE ZELTA_FIN.TITULO_PAGAR SET DATA_BAIXA = :D WHERE SEQUENCIAL_TITULO_PAGAR = :T",
       {{"D", hoje - 2}, {"T", pago}});
}

}  // namespace hostdb
