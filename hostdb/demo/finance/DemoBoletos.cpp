#include "hostdb/demo/finance/DemoBoletos.h"

#include <string>
#include <utility>

#include "hostdb/demo/billing/DemoNotas.h"
#include "hostdb/standins/Sql.h"
#include "platform/data/DBTables.h"

namespace hostdb {

namespace {

struct TContaDemo {
  int banco;
  const char* nomeBanco;
  const char* agencia;
  const char* digitoAgencia;
  const char* conta;
  const char* digitoConta;
  const char* codigoCedente;
  const char* digitoCedente;
  const char* codigoEmpresaBanco;  // the agreement number where the bank has one
  int registrada;
  const char* localPagamento;
};

// Each digit by its bank's rule: Itaú's agency has none and its account's covers the agency
// too; Caixa's agency has none, its account starts with the operation (003) and its
// beneficiary code of six digits has a digit of its own; HSBC's agency has none.
constexpr TContaDemo kContas[] = {
    {341, "BANCO ITAU S.A.", "0057", "", "12345", "7", "1234567", "8", "", 1, nullptr},
    {104, "CAIXA ECONOMICA FEDERAL", "0057", "", "00300012345", "0", "123456", "0", "", 1,
     "PREFERENCIALMENTE NAS CASAS LOTÉRICAS ATÉ O VALOR LIMITE"},
    {1, "BANCO DO BRASIL S.A.", "0057", "4", "12345", "5", "1234567", "8", "1234567", 1,
     "PAGÁVEL EM QUALQUER BANCO ATÉ O VENCIMENTO"},
    {237, "BANCO BRADESCO S.A.", "0057", "4", "12345", "5", "1234567", "8", "", 1,
     "PAGÁVEL PREFERENCIALMENTE NA REDE BRADESCO"},
    {399, "HSBC BANK BRASIL S.A.", "0057", "", "12345", "3", "1234567", "8", "", 0, nullptr},
};

std::int64_t CriaConta(data::TDatabase& db, const TContaDemo& c, int codigoBanco,
                       const std::string& nome, int empresa = kEmpresaBoletos) {
  // Numbered apart from the branches other data sets write by hand.
  const std::int64_t agencia =
      1 + Scalar(db,
                 "SELECT NVL(MAX(SEQUENCIAL_AGENCIA), 900) FROM ZELTA_FIN.AGENCIA"
                 " WHERE SEQUENCIAL_AGENCIA > 900")
              .AsInteger();
  Exec(db,
       "INSERT INTO ZELTA_FIN.AGENCIA (SEQUENCIAL_AGENCIA, CODIGO_BANCO, NUMERO_AGENCIA,"
       " CODIGO_AGENCIA, DIGITO, NOME, POSTO_AGENCIA) VALUES (:S, :B, :A, :A, :D, :N, '68')",
       {{"S", agencia},
        {"B", codigoBanco},
        {"A", std::string(c.agencia)},
        {"D", std::string(c.digitoAgencia)},
        {"N", "AGÊNCIA ESTRELA " + std::to_string(codigoBanco)}});
  const std::int64_t conta = NextVal(db, "ZELTA_FIN.SQ_CONTA_CORRENTE");
  Exec(db,
       "INSERT INTO ZELTA_FIN.CONTA_CORRENTE (SEQUENCIAL_CONTA_CORRENTE, CODIGO_BANCO,"
       " NUMERO_CONTA, DIGITO, SEQUENCIAL_AGENCIA, NOME, NUMERO_BOLETO, NOSSO_NUMERO_INI,"
       " NOSSO_NUMERO_FIM, FLAG_MENSAGEM, QUANTIDADE_RESTA_MSG, CODIGO_EMPRESA,"
       " IMPRIME_ENDERECO_CEDENTE, USO_BANCO_COBRANCA, IMPRIME_DIGITO_VERIFICADOR,"
       " NOSSO_NUMERO_REGRA_PADRAO, ACEITE_COBRANCA, CODIGO_EMPRESA_BANCO, CODIGO_CEDENTE,"
       " DIGITO_CEDENTE, UTILIZA_COBREBEMX, COBRANCA_REGISTRADA, BOLETO_RESPONSABILIDADE,"
       " ID_TIPO_CONTA)"
       " VALUES (:S, :B, :C, :D, :A, :N, 1000, 1, 99999999, 1, 100, :E, 0, '', 1, 1, 'N', :CEB,"
       " :CED, :DCED, 0, :REG, 'B', 'CC')",
       {{"S", conta},
        {"B", codigoBanco},
        {"C", std::string(c.conta)},
        {"D", std::string(c.digitoConta)},
        {"A", agencia},
        {"N", nome},
        {"E", empresa},
        {"CEB", std::string(c.codigoEmpresaBanco)},
        {"CED", std::string(c.codigoCedente)},
        {"DCED", std::string(c.digitoCedente)},
        {"REG", c.registrada}});
  return conta;
}

TNotaBoletoDemo CriaNotaBoletoDemoConta(data::TDatabase& db, int banco, std::int64_t conta,
                                        std::int64_t correspondente, std::int64_t numero,
                                        int titulos, std::int64_t romaneio = 0) {
  TNotaDemo n;
  n.Romaneio = romaneio;
  n.Empresa = kEmpresaBoletos;
  n.Situacao = "I";
  n.NumeroNota = numero;
  n.Itens = ItensDemo(2);
  n.Titulos = titulos;
  n.Cliente = "Açougue Boa Carne Ltda";
  n.Documento = "11444777000161";
  TNotaCriada criada = CriaNotaDemo(db, n);
  TNotaBoletoDemo r;
  r.Banco = banco;
  r.Nota = criada.Sequencial;
  data::TQuery q(&db);
  q.SetSQLText(
      "SELECT SEQUENCIAL_TITULO_RECEBER FROM ZELTA_FIN.RELACIONAMENTO_TITULO_RECEBER"
      " WHERE SEQUENCIAL_NOTA_SAIDA = :N ORDER BY SEQUENCIAL_TITULO_RECEBER");
  q.ParamByName("N")->SetAsInteger(criada.Sequencial);
  q.Open();
  for (; !q.Eof(); q.Next())
    r.Titulos.push_back(q.FieldByName("SEQUENCIAL_TITULO_RECEBER")->AsInteger());
  Exec(db,
       "UPDATE ZELTA_FIN.TITULO_RECEBER SET CODIGO_BANCO = :B, SEQUENCIAL_CONTA_CORRENTE = :C,"
       " SEQ_CONTA_CORRESPONDENTE = :CC, SITUACAO_APROVACAO = 'A', MULTA = 2, MORA_DIARIA = 0.33,"
       " DATA_EMISSAO = DATA_VENCIMENTO - 28,"
       " CODIGO_CLIENTE = (SELECT CODIGO_CLIENTE FROM ZELTA_MAT.NOTA_SAIDA"
       " WHERE SEQUENCIAL_NOTA_SAIDA = :N),"
       " CODIGO_REPRESENTANTE = 1"
       " WHERE SEQUENCIAL_TITULO_RECEBER IN (SELECT SEQUENCIAL_TITULO_RECEBER"
       " FROM ZELTA_FIN.RELACIONAMENTO_TITULO_RECEBER WHERE SEQUENCIAL_NOTA_SAIDA = :N)",
       {{"B", banco},
        {"C", conta},
        {"CC", correspondente ? rtl::Variant(correspondente) : rtl::Variant()},
        {"N", criada.Sequencial}});
  // The client's financial address, where its slips are sent.
  Exec(db,
       "INSERT INTO ZELTA_VEN.ENTIDADE_EMAIL (ID_ENTIDADE_EMAIL, ID_ENTIDADE, TIPO_MAIL, EMAIL)"
       " SELECT ZELTA_VEN.SQ_ENTIDADE_EMAIL.NEXTVAL, CODIGO_CLIENTE, 'FI',"
       " 'financeiro@boacarne.com.br' FROM ZELTA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = :N",
       {{"N", criada.Sequencial}});
  return r;
}

}  // namespace

TNotaBoletoDemo CriaNotaBoletoDemo(data::TDatabase& db, int banco, std::int64_t numero,
                                   int titulos) {
  const std::int64_t conta =
      Scalar(db, "SELECT SEQUENCIAL_CONTA_CORRENTE FROM ZELTA_FIN.BANCO WHERE CODIGO_BANCO = :B",
             {{"B", banco}})
          .AsInteger();
  return CriaNotaBoletoDemoConta(db, banco, conta, 0, numero, titulos);
}

TBoletosDemo CriaBoletosDemo(data::TDatabase& db) {
  TBoletosDemo r;
  CriaEmpresaDemo(db, kEmpresaBoletos, "Frigorífico Vale do Taquari Ltda - Filial Lajeado", "FRIG",
                  2000);
  Exec(db,
       "UPDATE ZELTA_FIS.EMPRESA SET CNPJ = '11222333000262', ENDERECO = 'Rua Júlio de Castilhos',"
       " NUMERO = '1200', BAIRRO = 'Centro', CIDADE = 'Lajeado', UF = 'RS', CEP = '95900000',"
       " EMAIL_FINANCEIRO = 'cobranca@valetaquari.com.br' WHERE CODIGO_EMPRESA = :E",
       {{"E", kEmpresaBoletos}});
  Exec(db,
       "UPDATE ZELTA_VEN.PARAMETROS SET DESCONTO_ABATIMENTO_BOLETO = 1 WHERE CODIGO_EMPRESA = :E",
       {{"E", kEmpresaBoletos}});
  Exec(db,
       "INSERT INTO ZELTA.AUTO_TEXTO (ID_AUTO_TEXTO, ID_PROCESSO_NOTIFICACAO, ASSUNTO, MENSAGEM)"
       " VALUES (90, 1, 'Boleto da NF <TITULO_NUMERO_NOTA>',"
       " 'Prezado cliente <CLIENTE_RAZAO_SOCIAL>, segue o boleto com vencimento em"
       " <TITULO_DATA_VENCIMENTO> (anexo: <LISTA_ANEXO>). <EMPRESA_RAZAO_SOCIAL>')");
  Exec(db,
       "INSERT INTO ZELTA_FIN.PARAMETROS (CODIGO_EMPRESA, IMPRIME_COMPROVANTE_ENTREGA,"
       " CAMINHO_IMAGENS_COBREBEMX, ENVIAR_EMAIL_BOLETO, ID_AUTO_TEXTO)"
       " VALUES (:E, 0, 'C:\\CobreBemX\\Imagens', 1, 90)",
       {{"E", kEmpresaBoletos}});
  Exec(db,
       "INSERT INTO ZELTA_FIN.CARTEIRA (CODIGO_CARTEIRA, DESCRICAO, CARTEIRA, CARTEIRA_IMPRESSAO,"
       " ESPECIE_BOLETO, TIPO_COBRANCA, DIAS_PROTESTO) VALUES (1, 'SIMPLES', '09', NULL, 'DM', 0, "
       "5)");
  Exec(db,
       "UPDATE ZELTA_FIN.ESPECIE_COBRANCA SET CODIGO_CARTEIRA = 1, MULTA = 2,"
       " PERCENTUAL_MORA_DIARIA = 0.033, VALOR_MINIMO = 5, TAXA_ADICIONAL = 0,"
       " NAO_EMITE_BOLETO_FATURAMENTO = 0 WHERE ID_ESPECIE_COBRANCA = 1");
  Exec(db,
       "INSERT INTO ZELTA_FIN.CIDADE (ID_CIDADE, CODIGO, DESCRICAO, UF)"
       " VALUES (4307807, 4307807, 'Estrela', 'RS')");
  // The clients' postal code may be in the table already.
  if (Exec(db, "UPDATE ZELTA_FIN.CEP SET CODIGO_CIDADE = 4307807 WHERE CEP = '95880000'") == 0)
    Exec(db,
         "INSERT INTO ZELTA_FIN.CEP (CEP, CODIGO_CIDADE, LOGRADOURO) VALUES ('95880000', 4307807,"
         " 'Estrela')");

  std::int64_t numero = 3001;
  for (const TContaDemo& c : kContas) {
    Exec(db,
         "INSERT INTO ZELTA_FIN.BANCO (CODIGO_BANCO, NOME, TIPO_NUMERACAO_BOLETO, NUMERO_BOLETO,"
         " LOCAL_PAGAMENTO, NUMERO_DOCUMENTO_BOLETO, OBSERVACAO_BOLETO)"
         " VALUES (:B, :N, 'C', 0, :L, 'T', :O)",
         {{"B", c.banco},
          {"N", std::string(c.nomeBanco)},
          {"L", c.localPagamento ? rtl::Variant(std::string(c.localPagamento)) : rtl::Variant()},
          // Bank 399 has no observation: its slips carry the lines the system writes.
          {"O", c.banco == 399 ? rtl::Variant()
                               : rtl::Variant(std::string(
                                     "Após o vencimento cobrar multa de <percentual multa>%. "
                                     "Mora diária de R$ <valor mora diaria>. Sujeito a protesto"
                                     " após <dias protesto> dias do vencimento. Referente à NF"
                                     " <numero nota>."))}});
    const std::int64_t conta = CriaConta(db, c, c.banco, "COBRANÇA " + std::to_string(c.banco));
    Exec(db, "UPDATE ZELTA_FIN.BANCO SET SEQUENCIAL_CONTA_CORRENTE = :C WHERE CODIGO_BANCO = :B",
         {{"C", conta}, {"B", c.banco}});
    std::int64_t correspondente = 0;
    if (c.banco == 237) {
      const TContaDemo daycoval{
          707, "BANCO DAYCOVAL S.A.", "0001", "9", "765432", "1", "123456789", "0", "", 1, nullptr};
      Exec(db,
           "INSERT INTO ZELTA_FIN.BANCO (CODIGO_BANCO, NOME, TIPO_NUMERACAO_BOLETO, NUMERO_BOLETO,"
           " LOCAL_PAGAMENTO) VALUES (707, 'BANCO DAYCOVAL S.A.', 'C', 0,"
           " 'PAGÁVEL EM QUALQUER BANCO ATÉ O VENCIMENTO')");
      correspondente = CriaConta(db, daycoval, 707, "DAYCOVAL CORRESPONDENTE");
      Exec(db,
           "UPDATE ZELTA_FIN.CONTA_CORRENTE SET IMPRIME_SACADOR_AVALISTA = 1,"
           " SACADOR_AVALISTA = 'Banco Daycoval S.A.', CPF_CNPJ_AVALISTA = '62.232.889/0001-90'"
           " WHERE SEQUENCIAL_CONTA_CORRENTE = :C",
           {{"C", correspondente}});
    }
    r.Notas.push_back(CriaNotaBoletoDemoConta(db, c.banco, conta, correspondente, numero++, 2));
  }
  // The account whose slips the bank-slip component draws.
  r.ContaComponente = CriaConta(db, kContas[0], 341, "COBRANÇA COMPONENTE");
  Exec(db,
       "UPDATE ZELTA_FIN.CONTA_CORRENTE SET UTILIZA_COBREBEMX = 1 WHERE SEQUENCIAL_CONTA_CORRENTE"
       " = :C",
       {{"C", r.ContaComponente}});
  r.Componente = CriaNotaBoletoDemoConta(db, 341, r.ContaComponente, 0, numero++, 1);
  r.Cliente = Scalar(db,
                     "SELECT CODIGO_CLIENTE FROM ZELTA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA"
                     " = :N",
                     {{"N", r.Notas.front().Nota}})
                  .AsInteger();
  // A load of two invoices, of banks 104 and 237; the 104 account has two numbers left.
  const std::int64_t faixa = CriaConta(db, kContas[1], 104, "COBRANÇA FAIXA FINAL");
  Exec(db,
       "UPDATE ZELTA_FIN.CONTA_CORRENTE SET NUMERO_BOLETO = 998, NOSSO_NUMERO_INI = 1,"
       " NOSSO_NUMERO_FIM = 1000, FLAG_MENSAGEM = 1, QUANTIDADE_RESTA_MSG = 5"
       " WHERE SEQUENCIAL_CONTA_CORRENTE = :C",
       {{"C", faixa}});
  r.ContaFaixa = faixa;
  r.NotasRomaneio.push_back(
      CriaNotaBoletoDemoConta(db, 104, faixa, 0, kNotaRomaneioBoletos, 2));
  r.Romaneio = Scalar(db,
                      "SELECT SEQUENCIAL_ROMANEIO FROM ZELTA_MAT.NOTA_SAIDA"
                      " WHERE SEQUENCIAL_NOTA_SAIDA = :N",
                      {{"N", r.NotasRomaneio.front().Nota}})
                   .AsInteger();
  const std::int64_t conta237 =
      Scalar(db, "SELECT SEQUENCIAL_CONTA_CORRENTE FROM ZELTA_FIN.BANCO WHERE CODIGO_BANCO = 237")
          .AsInteger();
  r.NotasRomaneio.push_back(
      CriaNotaBoletoDemoConta(db, 237, conta237, 0, kNotaRomaneioBoletos + 1, 2, r.Romaneio));
  // The text-printer slip printouts of the banks, and two banks that print only that way.
  Exec(db, "INSERT INTO ZELTA_FIN.BANCO (CODIGO_BANCO, NOME) VALUES (356, 'BANCO REAL S.A.')");
  Exec(db,
       "INSERT INTO ZELTA_FIN.BANCO (CODIGO_BANCO, NOME)"
       " VALUES (85, 'CREDINOSP COOPERATIVA DE CRÉDITO')");
  for (const auto& [banco, procedimento] :
       {std::pair<int, const char*>{1, "ex_imprime_boletos_nota_saida_banco_do_brasil"},
        {237, "ex_imprime_boletos_nota_saida_bradesco"},
        {356, "ex_imprime_boletos_nota_saida_real"},
        {85, "ex_imprime_boletos_nota_saida_credinosp"}})
    Exec(db, "UPDATE ZELTA_FIN.BANCO SET PROCEDURE_IMPRIME_BOLETO = :P WHERE CODIGO_BANCO = :B",
         {{"P", std::string(procedimento)}, {"B", banco}});
  r.ContaPlugBoleto = CriaConta(db, kContas[0], 341, "COBRANÇA PLUGBOLETO");
  Exec(
      db,
      "UPDATE ZELTA_FIN.CONTA_CORRENTE SET TIPO_REMESSA = 'PM', TIPO_IMPRESSAO_PLUGBOLETO = 0,"
      " UTILIZA_OBSERVACAO_BOLETO = 1, OBSERVACAO_BOLETO = :O WHERE SEQUENCIAL_CONTA_CORRENTE = :C",
      {{"C", r.ContaPlugBoleto},
       {"O", std::string("Após o vencimento cobrar multa de R$ <valor_multa>. Referente à NF"
                         " <numero nota>.<dias protesto>.")}});
  r.PlugBoleto =
      CriaNotaBoletoDemoConta(db, 341, r.ContaPlugBoleto, 0, kNotaRomaneioBoletos + 2, 3);
  return r;
}

namespace {

// The company collects its kind 1 at an Itaú account of its own, approved for slips (the
// approval is per account and kind), its default account, with its open titles on it.
void CobrancaItauPropria(data::TDatabase& db, int empresa, const char* numero,
                         const char* digito, const char* nome, int homologacao) {
  TContaDemo itau = kContas[0];
  itau.conta = numero;
  itau.digitoConta = digito;
  const std::int64_t conta = CriaConta(db, itau, 341, nome, empresa);
  Exec(db,
       "INSERT INTO ZELTA_FIN.ESPECIE_COBRANCA_EMPRESA (ID_ESPECIE_COBRANCA, CODIGO_EMPRESA,"
       " SEQUENCIAL_CONTA_CORRENTE) VALUES (1, :E, :C)",
       {{"E", empresa}, {"C", conta}});
  Exec(db,
       "INSERT INTO ZELTA_FIN.HOMOLOGACAO_BOLETO (ID_HOMOLOGACAO_BOLETO, ID_ESPECIE_COBRANCA,"
       " SEQUENCIAL_CONTA_CORRENTE) VALUES (:H, 1, :C)",
       {{"H", homologacao}, {"C", conta}});
  if (Scalar(db, "SELECT COUNT(*) FROM ZELTA_FIN.PARAMETROS WHERE CODIGO_EMPRESA = :E",
             {{"E", empresa}})
          .AsInteger() == 0)
    Exec(db,
         "INSERT INTO ZELTA_FIN.PARAMETROS (CODIGO_EMPRESA, IMPRIME_COMPROVANTE_ENTREGA,"
         " ENVIAR_EMAIL_BOLETO) VALUES (:E, 0, 0)",
         {{"E", empresa}});
  Exec(db,
       "UPDATE ZELTA_FIN.PARAMETROS SET SEQ_CONTA_CORRENTE_DEFAULT = :C WHERE CODIGO_EMPRESA = :E",
       {{"E", empresa}, {"C", conta}});
  Exec(
      db,
      "UPDATE ZELTA_FIN.TITULO_RECEBER SET CODIGO_BANCO = 341, SEQUENCIAL_CONTA_CORRENTE = :C"
      " WHERE CODIGO_EMPRESA = :E AND ID_ESPECIE_COBRANCA = 1 AND SEQUENCIAL_CONTA_CORRENTE IS NULL",
      {{"E", empresa}, {"C", conta}});
}

}  // namespace

void CriaCobrancaEmpresa1Demo(data::TDatabase& db) {
  CobrancaItauPropria(db, 1, "23456", "9", "COBRANÇA MATRIZ 341", 901);
  // The billing run draws company 1's slips and prints their typeable line on the DANFE.
  Exec(db,
       "UPDATE ZELTA_VEN.PARAMETROS SET INCLUIR_LINHA_DIGITAVEL_DANFE = 1 WHERE CODIGO_EMPRESA = 1");
}

std::int64_t CriaContaCobrancaDemo(data::TDatabase& db, int empresa, int banco, const char* numero,
                                   const char* digito, const std::string& nome) {
  for (TContaDemo c : kContas)
    if (c.banco == banco) {
      c.conta = numero;
      c.digitoConta = digito;
      return CriaConta(db, c, banco, nome, empresa);
    }
  return 0;
}

void CriaCobrancaEmpresa4Demo(data::TDatabase& db) {
  // So the slips drawn after its NF-e are sent are printed.
  CobrancaItauPropria(db, 4, "34567", "0", "COBRANÇA FILIAL 4 341", 904);
}

}  // namespace hostdb
