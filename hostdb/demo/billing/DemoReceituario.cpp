#include "hostdb/demo/billing/DemoReceituario.h"

#include <cstdint>
#include <string>

#include "hostdb/demo/billing/DemoNotas.h"
#include "hostdb/standins/Sql.h"
#include "platform/data/DBTables.h"

namespace hostdb {

namespace {

constexpr int kEmpresaAgri = 7;

struct Agronomo {
  int id;
  const char* nome;
  const char* cpf;
  const char* crea;
  std::int64_t art;
  int encerrado;
};

constexpr Agronomo kAgronomos[] = {
    {1, "Carlos Eduardo Weber", "71829364022", "RS-098765", 2026001234, 0},
    {2, "Fernanda Lima Schneider", "40586217029", "RS-112233", 2026004321, 0},
    {3, "Paulo Roberto Dalla Costa", "29341875005", "RS-054321", 2019000777, 1},
};

std::int64_t Produto(data::TDatabase& db, const char* codigo, const char* descricao,
                     const char* unidade, int material, double caixa) {
  std::int64_t seq = NextVal(db, "ZELTA_VEN.SQ_PRODUTO");
  Exec(db,
       "INSERT INTO ZELTA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO,"
       " DESCRICAO_FATURAMENTO, UNIDADE, CODIGO_UNIDADE_MEDIDA, CODIGO_MATERIAL,"
       " QUANTIDADE_CAIXA, TIPO_FRETE)"
       " VALUES (:S, :C, :D, :D, :U, 'L', :M, :Q, 'C')",
       {{"S", seq},
        {"C", std::string(codigo)},
        {"D", std::string(descricao)},
        {"U", std::string(unidade)},
        {"M", material},
        {"Q", caixa}});
  return seq;
}

void Receita(data::TDatabase& db, int id, std::int64_t produto, int cultura, int praga, double dose,
             const char* aplicacoes, const char* formulacao, const char* epoca,
             const char* intervalo, const std::string& manejo, const std::string& recomendacao) {
  Exec(db,
       "INSERT INTO ZELTA_AGR.RECEITUARIO (ID_RECEITUARIO, SEQUENCIAL_PRODUTO, ID_CULTURA,"
       " ID_PRAGA, ID_FORMA_APLICACAO, DOSE, UNIDADE_DOSE, UNIDADE_MEDIDA_AREA,"
       " NUMERO_APLICACAO, FORMULACAO, CONCENTRACAO, EPOCA_APLICACAO, INTERVALO_SEGURANCA,"
       " MANEJO, RECOMENDACAO)"
       " VALUES (:ID, :P, :C, :PR, 1, :DOSE, 'L', 'ha', :A, :F, '480 g/L', :E, :I, :M, :R)",
       {{"ID", id},
        {"P", produto},
        {"C", cultura},
        {"PR", praga},
        {"DOSE", dose},
        {"A", std::string(aplicacoes)},
        {"F", std::string(formulacao)},
        {"E", std::string(epoca)},
        {"I", std::string(intervalo)},
        {"M", manejo},
        {"R", recomendacao}});
}

// An order of the load billed into one printed invoice with one item.
std::int64_t NotaAgricola(data::TDatabase& db, std::int64_t romaneio, std::int64_t numero,
                          std::int64_t produto, double quantidade, const rtl::Variant& cultura) {
  std::int64_t p = NextVal(db, "ZELTA_VEN.SQ_PEDIDO");
  const rtl::Variant cliente = Scalar(db, "SELECT MIN(CODIGO_CLIENTE) FROM ZELTA_FIN.CLIENTE");
  Exec(db,
       "INSERT INTO ZELTA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, NUMERO_PEDIDO,"
       " DATA_EMISSAO, CODIGO_CLIENTE, SITUACAO, SEQUENCIAL_ROMANEIO, SEQUENCIAL_CATEGORIA_PEDIDO,"
       " ID_ESPECIE_COBRANCA, EXPEDIDO, CODIGO_MODALIDADE_FRETE)"
       " VALUES (:P, :E, :P, TRUNC(SYSDATE) - 3, :C, 'F', :R, 2, 1, 1, 0)",
       {{"P", p}, {"E", kEmpresaAgri}, {"C", cliente}, {"R", romaneio}});
  std::int64_t item = NextVal(db, "ZELTA_VEN.SQ_ITEM_PEDIDO");
  Exec(db,
       "INSERT INTO ZELTA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO,"
       " SEQUENCIAL_PRODUTO, QUANTIDADE, QUANTIDADE_FATURAR, VALOR_UNITARIO, VALOR_TOTAL,"
       " ID_CULTURA)"
       " VALUES (:I, :P, :PROD, :Q, :Q, 410, :V, :CULT)",
       {{"I", item},
        {"P", p},
        {"PROD", produto},
        {"Q", quantidade},
        {"V", quantidade * 410},
        {"CULT", cultura}});
  std::int64_t nota = NextVal(db, "ZELTA_MAT.SQ_NOTA_SAIDA");
  Exec(db,
       "INSERT INTO ZELTA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, NOTA_SAIDA,"
       " SITUACAO, SEQUENCIAL_PEDIDO, SEQUENCIAL_ROMANEIO, CODIGO_CLIENTE,"
       " SEQUENCIAL_CATEGORIA_PEDIDO, SERIE, ESPECIE, TOTAL_PRODUTOS, VALOR_TOTAL, DATA_EMISSAO,"
       " DATA_SAIDA, TIPO_FRETE, FRETE, ORIGEM, ID_PROPRIEDADE_RURAL)"
       " VALUES (:N, :E, :NUM, 'I', :P, :R, :C, 2, '1', 'NF', :V, :V, TRUNC(SYSDATE) - 1,"
       " TRUNC(SYSDATE) - 1, 'C', 0, 'A', 1)",
       {{"N", nota},
        {"E", kEmpresaAgri},
        {"NUM", numero},
        {"P", p},
        {"R", romaneio},
        {"C", cliente},
        {"V", quantidade * 410}});
  Exec(db,
       "INSERT INTO ZELTA_VEN.ITEM_SAIDA_PRODUTO (ID_ITEM_SAIDA_PRODUTO, SEQUENCIAL_NOTA_SAIDA,"
       " SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PRODUTO, QUANTIDADE, VALOR_UNITARIO)"
       " VALUES (ZELTA_VEN.SQ_ITEM_SAIDA_PRODUTO.NEXTVAL, :N, :I, :PROD, :Q, 410)",
       {{"N", nota}, {"I", item}, {"PROD", produto}, {"Q", quantidade}});
  CompletaNotaDoPedidoDemo(db, nota);
  return nota;
}

}  // namespace

void CriaReceituariosDemo(data::TDatabase& db) {
  CriaEmpresaDemo(db, kEmpresaAgri, "Corvane Alimentos S.A.", "AGRI", 500);
  for (const Agronomo& a : kAgronomos) {
    Exec(db,
         "INSERT INTO ZELTA_AGR.AGRONOMO (ID_AGRONOMO, NOME, ENDERECO, BAIRRO, CIDADE, UF, CPF,"
         " CREA, VISTO) VALUES (:ID, :N, 'Rua Bento Gonçalves, 310', 'Centro', 'Lajeado', 'RS',"
         " :CPF, :CREA, 'RS')",
         {{"ID", a.id},
          {"N", std::string(a.nome)},
          {"CPF", std::string(a.cpf)},
          {"CREA", std::string(a.crea)}});
    Exec(db,
         "INSERT INTO ZELTA_AGR.AGRONOMO_ART (ID_AGRONOMO_ART, ID_AGRONOMO, NUMERO, ENCERRADO)"
         " VALUES (:ID, :ID, :NUM, :E)",
         {{"ID", a.id}, {"NUM", a.art}, {"E", a.encerrado}});
  }
  Exec(db, "INSERT INTO ZELTA_AGR.CULTURA (ID_CULTURA, DESCRICAO) VALUES (1, 'Soja')");
  Exec(db, "INSERT INTO ZELTA_AGR.CULTURA (ID_CULTURA, DESCRICAO) VALUES (2, 'Milho')");
  Exec(db,
       "INSERT INTO ZELTA_AGR.PRAGA (ID_PRAGA, NOME_VULGAR, NOME_CIENTIFICO)"
       " VALUES (1, 'Buva', 'Conyza bonariensis')");
  Exec(db,
       "INSERT INTO ZELTA_AGR.PRAGA (ID_PRAGA, NOME_VULGAR, NOME_CIENTIFICO)"
       " VALUES (2, 'Capim-amargoso', 'Digitaria insularis')");
  Exec(db,
       "INSERT INTO ZELTA_AGR.FORMA_APLICACAO (ID_FORMA_APLICACAO, DESCRICAO)"
       " VALUES (1, 'Pulverização terrestre')");
  Exec(db,
       "INSERT INTO ZELTA_AGR.UNIDADE_AREA (UNIDADE_MEDIDA_AREA, DESCRICAO)"
       " VALUES ('ha', 'Hectare')");
  Exec(db,
       "INSERT INTO ZELTA_AGR.PROPRIEDADE_RURAL (ID_PROPRIEDADE_RURAL, NOME, ENDERECO, CIDADE,"
       " UF, CEP, INSCRICAO_ESTADUAL) VALUES (1, 'Fazenda Boa Esperança', 'Linha São João, km 4',"
       " 'Estrela', 'RS', '95880000', '0870011223')");

  const std::int64_t caixa =
      Produto(db, "7101", "HERBICIDA GLIFOSATO 480 CX 4X5L", "CX", 91001, 20);
  const std::int64_t litro = Produto(db, "7100", "HERBICIDA GLIFOSATO 480 1L", "L", 91001, 1);
  const std::int64_t galao = Produto(db, "7201", "HERBICIDA CLETODIM 240 GL 5L", "GL", 91002, 5);
  Produto(db, "7200", "HERBICIDA CLETODIM 240 1L", "L", 91002, 1);
  const std::string manejo =
      "Aplicar em pós-emergência das plantas daninhas, com boa umidade no solo.\n"
      "Não aplicar com ventos acima de 10 km/h nem com previsão de chuva nas próximas 6 horas.\n"
      "Utilizar equipamento de proteção individual completo durante o preparo e a aplicação.";
  const std::string recomendacao =
      "Respeitar o intervalo de reentrada de 24 horas na área tratada.\n"
      "Devolver as embalagens vazias, após tríplice lavagem, no posto indicado na nota fiscal.";
  Receita(db, 1, litro, 1, 1, 3, "1", "Concentrado solúvel", "Pré-plantio", "Não determinado",
          manejo, recomendacao);
  Receita(db, 2, litro, 1, 2, 4, "2", "Concentrado solúvel", "Pós-emergência", "56 dias", manejo,
          recomendacao);

  // Its plate has no state: the load stays out of the kinds of loads the billing demo shows.
  const std::int64_t romaneio = NextVal(db, "ZELTA_VEN.SQ_ROMANEIO");
  Exec(db,
       "INSERT INTO ZELTA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA, DATA, SITUACAO,"
       " PLACA_VEICULO, UF_PLACA, NUMERO_LACRE, CODIGO_MODALIDADE_FRETE, LOCAL_EXPEDICAO,"
       " DATA_FATURAMENTO)"
       " VALUES (:R, :E, TRUNC(SYSDATE) - 2 + 0.4, 'A', 'JAG2B45', NULL, 'LC-AGR-1', 0, 'L',"
       " TRUNC(SYSDATE) - 1)",
       {{"R", romaneio}, {"E", kEmpresaAgri}});
  const std::int64_t emitida = NotaAgricola(db, romaneio, 501, caixa, 3, rtl::Variant(1));
  NotaAgricola(db, romaneio, 502, caixa, 5, rtl::Variant(1));
  NotaAgricola(db, romaneio, 503, galao, 2, rtl::Variant());
  // The first invoice's prescriptions were emitted when it was printed.
  Exec(db,
       "INSERT INTO ZELTA_AGR.EMISSAO_RECEITUARIO (ID_EMISSAO_RECEITUARIO, NUMERO_RECEITA,"
       " ID_RECEITUARIO, ID_AGRONOMO_ART, ID_ITEM_SAIDA_PRODUTO, DATA_EMISSAO)"
       " SELECT ZELTA_AGR.SQ_EMISSAO_RECEITUARIO.NEXTVAL, 1, 1, 1, I.ID_ITEM_SAIDA_PRODUTO,"
       " TRUNC(SYSDATE) - 1 FROM ZELTA_VEN.ITEM_SAIDA_PRODUTO I WHERE I.SEQUENCIAL_NOTA_SAIDA = :N",
       {{"N", emitida}});
}

}  // namespace hostdb
