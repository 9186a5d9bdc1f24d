# Nagłówki prekompilowane: Qt i biblioteka standardowa parsowane raz na cel, nie w każdym pliku.
# Najwięcej czasu budowania (zwłaszcza z sanitizerami) szło na te same nagłówki Qt w każdym z kilkuset plików.
set(NOTULNIK_PCH_LOGIKI
  <QString> <QStringList> <QDate> <QDateTime> <QVariant> <QFile> <QFileInfo> <QDir> <QHash>
  <SQLiteCpp/SQLiteCpp.h> <functional> <memory> <optional> <vector> <algorithm>)
set(NOTULNIK_PCH_OKIEN ${NOTULNIK_PCH_LOGIKI}
  <QWidget> <QLabel> <QPushButton> <QVBoxLayout> <QHBoxLayout> <QGridLayout> <QPainter> <QGroupBox>
  <QLineEdit> <QComboBox> <QCheckBox> <QRadioButton> <QSpinBox> <QTableView> <QHeaderView> <QDateEdit>
  <QDialog> <QApplication> <QKeyEvent> <QMenu> <QTimer>)
# Bez <QTest>: jego nagłówki zależą od folderu testu (QT_TESTCASE_BUILDDIR), a wtedy jeden nagłówek nie pasuje do wszystkich.
set(NOTULNIK_PCH_TESTOW ${NOTULNIK_PCH_OKIEN} <QTemporaryDir> <QProcess> <QEventLoop>)
