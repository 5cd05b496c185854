#pragma once
// The module as the host starts it (start-up, DBSync) over a fresh host database, and a small
// builder of companies, sectors, clients, products, orders and manifests for the manifest
// windows. The server's clock stands at 16/03/2026 09:30 ("hoje").
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "frame/Modulo.h"
#include "hostdb/StandIns.h"
#include "manifests/list/U_Romaneio.h"
#include "platform/vcl/Vcl.h"
#include "tests/support/HostDatabase.h"
#include "tests/support/Screenshot.h"
#include "tests/support/ScriptedResponder.h"

namespace cenario {

inline const rtl::TDateTime kHoje = rtl::EncodeDate(2026, 3, 16);

struct TPedido {
  int chave = 0;
  int cliente = 0;
  int romaneio = 0;  // 0: on no manifest
  int ordem = 0;
  const char* situacao = "A";
  int fechado = 1;
  double entrega = 0;  // days after today
  int categoria = 1;
  const char* sintegra = nullptr;
  const char* digitadoPor = "MSILVA";
  int plataforma = 0;
  int representante = 1;
  int especie = 1;
  int empresa = 1;
  int reentrega = 0;
};

struct TItem {
  int produto = 1;
  const char* tipo = "P";  // 'P' kilos, 'U' units
  double quantidade = 1;
  double preco = 10;
  int expedido = 0;
  rtl::Variant quantidadePeso = 0.0;  // weighed kilos; null adds nothing to a manifest's gross
  rtl::Variant quantidadeFaturar{};   // the quantity when null
  const char* modoEmbarque = "B";
  rtl::Variant pesoMedio{};
  const char* rotulo = nullptr;
};

struct TRomaneio {
  int chave = 0;
  double dia = 0;  // days after today (a fraction is the time of day)
  const char* situacao = "A";
  int liberado = 0;
  int mestre = 0;
  int transbordo = 0;
  int veiculo = 0;
  int transportadora = 0;
  const char* tipoTransporte = nullptr;
  const char* observacoes = nullptr;
  int empresa = 1;
  int setor = 0;
};

}  // namespace cenario

class RomaneioTest : public testsupport::HostDatabaseTest {
 protected:
  explicit RomaneioTest(testsupport::HostDatabase::Options opcoes = {}) : HostDatabaseTest(opcoes) {
    host_.FixClock(cenario::kHoje + 9.5 / 24);
    IniciaModulo();
    SincronizaModulo(db().Handle());
    vcl::Application->OnException = [this](vcl::TObject*, const std::exception& e) {
      erros.push_back(e.what());
    };
    Empresa(1, "Frigorífico Vale do Taquari Ltda");
    Exec(
        "INSERT INTO ZELTA_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, DESCRICAO, OPERACAO)"
        " VALUES (1, 'VENDA', 'V')");
    Exec(
        "INSERT INTO ZELTA_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, DESCRICAO, OPERACAO)"
        " VALUES (2, 'TROCA', 'T')");
    Exec("INSERT INTO ZELTA_FIN.REPRESENTANTE (CODIGO_REPRESENTANTE, NOME) VALUES (1, 'REP SUL')");
    Exec(
        "INSERT INTO ZELTA_FIN.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, DESCRICAO) VALUES (1,"
        " 'BOLETO')");
  }
  ~RomaneioTest() override {
    if (janela_) janela_->Free();
    vcl::Application->OnException = nullptr;
    FinalizaModulo();
    SetRelogioLocal(nullptr);
    EXPECT_TRUE(erros.empty()) << erros.front();
  }

  std::int64_t Exec(const std::string& sql, hostdb::Binds binds = {}) {
    return hostdb::Exec(db(), sql, binds);
  }
  rtl::Variant Scalar(const std::string& sql, hostdb::Binds binds = {}) {
    return hostdb::Scalar(db(), sql, binds);
  }
  std::string Texto(const std::string& sql, hostdb::Binds binds = {}) {
    rtl::Variant v = Scalar(sql, binds);
    return v.IsNull() ? "<null>" : v.AsString();
  }

  // Another clerk's workstation: a session of its own on the same database, whose statements
  // commit at once.
  std::int64_t OutroUsuario(const std::string& sql, hostdb::Binds binds = {}) {
    if (!outro_) outro_ = db().OpenSecondConnection();
    return hostdb::Exec(*outro_, sql, binds);
  }

  // ---- the builder
  void Empresa(int codigo, const std::string& nome, int monitoramento = 0,
               const char* layout = nullptr, int safeTrace = 0) {
    Exec(
        "INSERT INTO ZELTA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, RAMO_ATIVIDADE)"
        " VALUES (:C, :N, 'FRIG')",
        {{"C", codigo}, {"N", nome}});
    Exec(
        "INSERT INTO ZELTA_VEN.PARAMETROS (CODIGO_EMPRESA, UTILIZA_MONITORAMENTO_VIAGEM,"
        " LAYOUT_INTEGRACAO, INTEGRA_SAFE_TRACE) VALUES (:C, :M, :L, :S)",
        {{"C", codigo},
         {"M", monitoramento},
         {"L", layout ? rtl::Variant(layout) : rtl::Variant()},
         {"S", safeTrace}});
  }
  void Setor(int id, const char* codigo, const char* descricao, int ativo = 1) {
    Exec(
        "INSERT INTO ZELTA_VEN.SETOR_ENTREGA (ID_SETOR_ENTREGA, CODIGO_SETOR_ENTREGA, DESCRICAO,"
        " ATIVO) VALUES (:I, :C, :D, :A)",
        {{"I", id}, {"C", codigo}, {"D", descricao}, {"A", ativo}});
  }
  void Janela(int id, const char* descricao, int ativa = 1) {
    Exec(
        "INSERT INTO ZELTA_VEN.JANELA_ENTREGA (ID_JANELA_ENTREGA, DESCRICAO, ATIVO)"
        " VALUES (:I, :D, :A)",
        {{"I", id}, {"D", descricao}, {"A", ativa}});
  }
  void Cliente(int codigo, const std::string& fantasia, int setor = 0, int janela = 0) {
    Exec(
        "INSERT INTO ZELTA_VEN.ENTIDADE (ID_ENTIDADE, NOME, CIDADE, BAIRRO, CEP)"
        " VALUES (:C, :N, 'Lajeado', 'Centro', '95900000')",
        {{"C", codigo}, {"N", fantasia + " Ltda"}});
    Exec(
        "INSERT INTO ZELTA_FIN.CLIENTE (CODIGO_CLIENTE, ID_ENTIDADE, RAZAO_SOCIAL, NOME_FANTAZIA,"
        " ENDERECO, NUMERO, CIDADE, ID_SETOR_ENTREGA, ID_JANELA_ENTREGA)"
        " VALUES (:C, :C, :R, :F, 'Rua A', '10', 'Lajeado', :S, :J)",
        {{"C", codigo},
         {"R", fantasia + " Ltda"},
         {"F", fantasia},
         {"S", setor ? rtl::Variant(setor) : rtl::Variant()},
         {"J", janela ? rtl::Variant(janela) : rtl::Variant()}});
  }
  void Produto(int seq, const char* unidade = "KG", double liquido = 1, double bruto = 1,
               int caixa = 1, int material = 0, double volume = 0, double embalagem = 1) {
    Exec(
        "INSERT INTO ZELTA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO,"
        " CODIGO_UNIDADE_MEDIDA, PESO_LIQUIDO, PESO_BRUTO, QUANTIDADE_CAIXA, CODIGO_MATERIAL,"
        " VOLUME, QUANTIDADE_EMBALAGEM)"
        " VALUES (:S, :S, 'PRODUTO ' || :S, :U, :L, :B, :C, :M, :V, :E)",
        {{"S", seq},
         {"U", unidade},
         {"L", liquido},
         {"B", bruto},
         {"C", caixa},
         {"M", material ? material : seq},
         {"V", volume},
         {"E", embalagem}});
  }
  int Pedido(const cenario::TPedido& p) {
    Exec(
        "INSERT INTO ZELTA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, NUMERO_PEDIDO,"
        " DATA_EMISSAO, CODIGO_CLIENTE, SITUACAO, SEQUENCIAL_ROMANEIO, ORDEM_CARREGAMENTO,"
        " FECHADO, DATA_ENTREGA, SEQUENCIAL_CATEGORIA_PEDIDO, SITUACAO_SINTEGRA,"
        " USUARIO_DIGITACAO, PEDIDO_PLATAFORMA, CODIGO_REPRESENTANTE, ID_ESPECIE_COBRANCA,"
        " REENTREGA) VALUES (:P, :E, :N, :EMISSAO, :C, :S, :R, :O, :F, :ENTREGA, :CAT, :SIN, :U,"
        " :PLAT, :REP, :ESP, :REENT)",
        {{"P", p.chave},
         {"E", p.empresa},
         {"N", 1000 + p.chave},
         {"EMISSAO", cenario::kHoje - 1},
         {"C", p.cliente},
         {"S", p.situacao},
         {"R", p.romaneio ? rtl::Variant(p.romaneio) : rtl::Variant()},
         {"O", p.ordem},
         {"F", p.fechado},
         {"ENTREGA", cenario::kHoje + p.entrega},
         {"CAT", p.categoria},
         {"SIN", p.sintegra ? rtl::Variant(p.sintegra) : rtl::Variant()},
         {"U", p.digitadoPor ? rtl::Variant(p.digitadoPor) : rtl::Variant()},
         {"PLAT", p.plataforma},
         {"REP", p.representante},
         {"ESP", p.especie},
         {"REENT", p.reentrega}});
    return p.chave;
  }
  void Item(int pedido, const cenario::TItem& i) {
    Exec(
        "INSERT INTO ZELTA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO,"
        " SEQUENCIAL_PRODUTO, TIPO_UNIDADE_MEDIDA, QUANTIDADE, QUANTIDADE_FATURAR, VALOR_UNITARIO,"
        " EXPEDIDO, QUANTIDADE_PESO, MODO_EMBARQUE, PESO_MEDIO_ESTOQUE, ROTULO)"
        " VALUES (ZELTA_VEN.SQ_ITEM_PEDIDO.NEXTVAL, :P, :PR, :T, :Q, :QF, :V, :E, :QP, :M, :PM,"
        " :R)",
        {{"P", pedido},
         {"PR", i.produto},
         {"T", i.tipo},
         {"Q", i.quantidade},
         {"QF", i.quantidadeFaturar.IsNull() ? rtl::Variant(i.quantidade) : i.quantidadeFaturar},
         {"V", i.preco},
         {"E", i.expedido},
         {"QP", i.quantidadePeso},
         {"M", i.modoEmbarque},
         {"PM", i.pesoMedio},
         {"R", i.rotulo ? rtl::Variant(i.rotulo) : rtl::Variant()}});
  }
  int Romaneio(const cenario::TRomaneio& r) {
    Exec(
        "INSERT INTO ZELTA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA, DATA, SITUACAO,"
        " LIBERADO, SEQUENCIAL_ROMANEIO_MESTRE, TRANSBORDO_CARGA, CODIGO_VEICULO,"
        " SEQUENCIAL_TRANSPORTADORA, TIPO_TRANSPORTE, OBSERVACOES, ID_SETOR_ENTREGA)"
        " VALUES (:R, :E, :D, :S, :L, :M, :T, :V, :TR, :TT, :O, :SE)",
        {{"R", r.chave},
         {"E", r.empresa},
         {"D", cenario::kHoje + r.dia},
         {"S", r.situacao ? rtl::Variant(r.situacao) : rtl::Variant()},
         {"L", r.liberado},
         {"M", r.mestre ? rtl::Variant(r.mestre) : rtl::Variant()},
         {"T", r.transbordo},
         {"V", r.veiculo ? rtl::Variant(r.veiculo) : rtl::Variant()},
         {"TR", r.transportadora ? rtl::Variant(r.transportadora) : rtl::Variant()},
         {"TT", r.tipoTransporte ? rtl::Variant(r.tipoTransporte) : rtl::Variant()},
         {"O", r.observacoes ? rtl::Variant(r.observacoes) : rtl::Variant()},
         {"SE", r.setor ? rtl::Variant(r.setor) : rtl::Variant()}});
    return r.chave;
  }
  void Nota(int romaneio, int pedido, const char* situacao = "F") {
    Exec(
        "INSERT INTO ZELTA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, SITUACAO,"
        " SEQUENCIAL_PEDIDO, SEQUENCIAL_ROMANEIO) VALUES (ZELTA_MAT.SQ_NOTA_SAIDA.NEXTVAL, 1, :S,"
        " :P, :R)",
        {{"S", situacao}, {"P", pedido}, {"R", romaneio}});
  }
  void Controle(int pedido, int romaneio, int reentrega, const char* situacao) {
    Exec(
        "INSERT INTO ZELTA_VEN.CONTROLE_PEDIDO_ENTREGAS (ID_CONTROLE_PEDIDO_ENTREGAS,"
        " SEQUENCIAL_PEDIDO, SEQUENCIAL_ROMANEIO, SEQUENCIAL_ROMANEIO_REENTREGA, SITUACAO)"
        " VALUES (ZELTA_VEN.SQ_CONTROLE_PEDIDO_ENTREGAS.NEXTVAL, :P, :R, :N, :S)",
        {{"P", pedido}, {"R", romaneio}, {"N", reentrega}, {"S", situacao}});
  }

  // ---- the window
  // The manifest list, shown as the module shows it (owned by the application).
  TF_Romaneio* AbreLista() {
    janela_ = vcl::Create<TF_Romaneio>(vcl::Application);
    janela_->Show();
    return janela_;
  }
  // The values of a column of the rows of a dataset, as text ("" for null).
  // A picture of the window at a clerk's screen size (the test screen is smaller).
  static void Fotografa(vcl::TForm& f, const std::string& nome) {
    vcl::TWindowState estado = f.WindowState();
    f.SetWindowState(vcl::wsNormal);
    f.SetBounds(0, 0, 1280, 720);
    testsupport::Screenshot(f, nome);
    f.SetWindowState(estado);
  }
  // Read without moving the dataset (no scroll handler runs).
  static std::vector<std::string> Coluna(data::TDataSet& ds, const char* campo) {
    std::vector<std::string> v;
    data::TField* f = ds.FieldByName(campo);
    for (int i = 0; i < ds.RecordCount(); ++i) {
      ds.PeekRow(i);
      v.push_back(f->IsNull() ? "" : f->AsString());
      ds.EndPeek();
    }
    return v;
  }

  testsupport::ScriptedDialogs dialogos;
  std::vector<std::string> erros;
  TF_Romaneio* janela_ = nullptr;
  std::unique_ptr<data::TDatabase> outro_;
};
